#include "host/sdl/Occlusion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>

namespace host {

namespace {

/// Enough hiding rectangles for any screen of the game; past these, what hides the rest goes unused.
constexpr std::size_t kMostCovers = 64;
constexpr int kQuadIndices = 6;
constexpr int kCorners = 4;
constexpr float kHalfPixel = 0.5F;

/// The pixels the triangles of a batch may touch: those whose squares meet the box around them.
PixelRect boundsOf(const DrawList& list, const DrawBatch& batch) {
    const SDL_Vertex* first = list.vertices().data() + batch.firstVertex;
    float left = first->position.x;
    float right = left;
    float top = first->position.y;
    float bottom = top;
    for (int i = 1; i < batch.vertexCount; ++i) {
        const SDL_FPoint& p = first[i].position;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
            static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom))};
}

PixelRect within(const PixelRect& r, const PixelRect& screen) {
    return {std::max(r.left, screen.left), std::max(r.top, screen.top), std::min(r.right, screen.right),
            std::min(r.bottom, screen.bottom)};
}

/// The first pixel whose centre lies past `from`, and the first whose centre does not lie before `to`.
std::pair<int, int> pixelsStrictlyBetween(float from, float to) {
    return {static_cast<int>(std::floor(from - kHalfPixel)) + 1,
            static_cast<int>(std::ceil(to - kHalfPixel))};
}

/// The pixels two triangles surely paint when they are the halves of an upright rectangle, cut along a
/// diagonal; an empty block for any other pair. Only pixels whose centres lie inside count, so that how
/// the edges round does not matter.
PixelRect rectangleOf(const DrawList& list, const DrawBatch& batch, int firstIndex) {
    std::array<SDL_FPoint, kQuadIndices> p{};
    for (int k = 0; k < kQuadIndices; ++k) {
        const int index = list.indices()[static_cast<std::size_t>(firstIndex + k)];
        p[static_cast<std::size_t>(k)] =
            list.vertices()[static_cast<std::size_t>(batch.firstVertex + index)].position;
    }
    float left = p[0].x;
    float right = p[0].x;
    float top = p[0].y;
    float bottom = p[0].y;
    for (const SDL_FPoint& q : p) {
        left = std::min(left, q.x);
        right = std::max(right, q.x);
        top = std::min(top, q.y);
        bottom = std::max(bottom, q.y);
    }
    if (!(left < right && top < bottom)) {
        return {};
    }
    // Each corner of a triangle must be a corner of the box, the three of them different; the corner
    // each triangle leaves out must be the opposite of the other's, for the two to fill the box. Corners
    // are numbered by bits, 1 for the right side and 2 for the bottom, so opposite ones differ in both.
    constexpr unsigned kAllCorners = (1U << kCorners) - 1U;
    constexpr int kBothSides = 3;
    std::array<int, 2> missing{};
    for (std::size_t t = 0; t < 2; ++t) {
        unsigned seen = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const SDL_FPoint& q = p[t * 3 + k];
            if ((q.x != left && q.x != right) || (q.y != top && q.y != bottom)) {
                return {};
            }
            seen |= 1U << ((q.x == right ? 1 : 0) + (q.y == bottom ? 2 : 0));
        }
        const unsigned leftOut = kAllCorners & ~seen;
        if (!std::has_single_bit(leftOut)) {
            return {};
        }
        missing[t] = std::countr_zero(leftOut);
    }
    if (missing[1] != (missing[0] ^ kBothSides)) {
        return {};
    }
    const auto [x0, x1] = pixelsStrictlyBetween(left, right);
    const auto [y0, y1] = pixelsStrictlyBetween(top, bottom);
    return {x0, y0, x1, y1};
}

/// Takes off `area` what `cover` hides of it when that is all of it or a band along one of its edges;
/// true when it took something.
bool shear(PixelRect& area, const PixelRect& cover) {
    if (cover.contains(area)) {
        area = {};
        return true;
    }
    const bool across = cover.left <= area.left && cover.right >= area.right;
    const bool along = cover.top <= area.top && cover.bottom >= area.bottom;
    if (across && cover.top <= area.top && cover.bottom > area.top) {
        area.top = cover.bottom;
    } else if (across && cover.bottom >= area.bottom && cover.top < area.bottom) {
        area.bottom = cover.top;
    } else if (along && cover.left <= area.left && cover.right > area.left) {
        area.left = cover.right;
    } else if (along && cover.right >= area.right && cover.left < area.right) {
        area.right = cover.left;
    } else {
        return false;
    }
    return true;
}

PixelRect shownPart(PixelRect area, const std::vector<PixelRect>& covers) {
    for (bool sheared = true; sheared && !area.empty();) {
        sheared = false;
        for (const PixelRect& cover : covers) {
            sheared = shear(area, cover) || sheared;
            if (area.empty()) {
                return {};
            }
        }
    }
    return area;
}

/// Whether the rectangles together cover the screen: band by band down it, each band across.
bool coverAll(const std::vector<PixelRect>& covers, const PixelRect& screen, std::vector<int>& edges,
              std::vector<std::pair<int, int>>& spans) {
    edges.assign({screen.top, screen.bottom});
    for (const PixelRect& c : covers) {
        edges.push_back(c.top);
        edges.push_back(c.bottom);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        if (edges[i] < screen.top || edges[i + 1] > screen.bottom) {
            continue;
        }
        spans.clear();
        for (const PixelRect& c : covers) {
            if (c.top <= edges[i] && c.bottom >= edges[i + 1]) {
                spans.emplace_back(c.left, c.right);
            }
        }
        std::sort(spans.begin(), spans.end());
        int reached = screen.left;
        for (const auto& [from, to] : spans) {
            if (from > reached) {
                break;
            }
            reached = std::max(reached, to);
        }
        if (reached < screen.right) {
            return false;
        }
    }
    return true;
}

}  // namespace

void Occlusion::find(const DrawList& list) {
    const PixelRect screen{0, 0, list.width(), list.height()};
    const std::vector<DrawBatch>& batches = list.batches();
    shown.resize(batches.size());
    _covers.clear();
    for (std::size_t b = batches.size(); b-- > 0;) {
        const DrawBatch& batch = batches[b];
        const PixelRect bounds = within(boundsOf(list, batch), screen);
        const PixelRect part = shownPart(bounds, _covers);
        shown[b] = part == bounds && !part.empty() ? screen : part;
        if (batch.blend != SDL_BLENDMODE_NONE || shown[b].empty()) {
            continue;
        }
        for (int i = 0; i + kQuadIndices <= batch.indexCount && _covers.size() < kMostCovers;
             i += kQuadIndices) {
            const PixelRect cover = within(rectangleOf(list, batch, batch.firstIndex + i), screen);
            if (!cover.empty()) {
                _covers.push_back(cover);
            }
        }
    }
    screenCovered = !screen.empty() && coverAll(_covers, screen, _edges, _spans);
}

Occlusion occlusionOf(const DrawList& list) {
    Occlusion occlusion;
    occlusion.find(list);
    return occlusion;
}

}  // namespace host
