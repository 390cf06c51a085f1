/*
 * Joins a frame's triangles into batches over shared vertex and index arrays, and tallies how much
 * of the screen they blend over. `clear` comes first, since it sets the screen size that `add`
 * clips against; each `add` then extends the last batch or opens a new one. Blended triangles go
 * through `areaOnScreen`, which cuts them by one screen edge after another and measures what is
 * left. Comparison covers the geometry, batches and picture numbers, but neither the tally nor the
 * objects kept alive.
 */
#include "host/sdl/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace host {

namespace {

/// A triangle cut by the four edges of a screen keeps at most one corner more for each edge; room is
/// left for rounding to bend a nearly flat one.
constexpr std::size_t kMostClippedCorners = 12;

/// A polygon of a few corners, kept on the stack.
struct Polygon {
    std::array<SDL_FPoint, kMostClippedCorners> corners{};
    std::size_t count = 0;

    // A corner past the capacity is dropped, so odd rounding can cost some area but never writes
    // outside the array.
    void add(const SDL_FPoint& corner) {
        if (count < corners.size()) {
            corners[count++] = corner;
        }
    }
};

/// Where the segment meets the line where `coordinate` of a point is `at`.
SDL_FPoint meet(const SDL_FPoint& from, const SDL_FPoint& to, float at, bool alongX) {
    const float a = alongX ? from.x : from.y;
    const float b = alongX ? to.x : to.y;
    // Callers pass ends on different sides of the line, so `a` and `b` differ and the division
    // holds. From x = -10 to x = 30 with the line at 0, `t` is 10 / 40 = 0.25.
    const float t = (at - a) / (b - a);
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

/// Keeps the part of a polygon on the inner side of the line where `coordinate` is `at` (Sutherland and
/// Hodgman): below it when `keepBelow`, above it otherwise.
Polygon clipEdge(const Polygon& polygon, float at, bool alongX, bool keepBelow) {
    const auto inside = [&](const SDL_FPoint& p) {
        const float value = alongX ? p.x : p.y;
        // A corner exactly on the line counts as inside whichever side is kept.
        return keepBelow ? value <= at : value >= at;
    };
    Polygon out;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const SDL_FPoint& from = polygon.corners[i];
        const SDL_FPoint& to = polygon.corners[(i + 1) % polygon.count];
        if (inside(from)) {
            out.add(from);
        }
        // The crossing goes in after `from`, which keeps the corners in order around the outline,
        // as the area sum needs.
        if (inside(from) != inside(to)) {
            out.add(meet(from, to, at, alongX));
        }
    }
    return out;
}

// Compares bytes, so 0.0 and -0.0 count as different.
bool sameVertices(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(SDL_Vertex)) == 0;
}

// The first vertex and index are not compared: each batch starts where the one before it ends, so
// equal counts mean equal starts.
bool sameBatches(const std::vector<DrawBatch>& a, const std::vector<DrawBatch>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const DrawBatch& x, const DrawBatch& y) {
        return x.texture == y.texture && x.blend == y.blend && x.scale == y.scale &&
               x.vertexCount == y.vertexCount && x.indexCount == y.indexCount;
    });
}

}  // namespace

double areaOnScreen(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, int width, int height) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    Polygon polygon;
    polygon.add(a);
    polygon.add(b);
    polygon.add(c);
    polygon = clipEdge(polygon, 0.0F, true, false);
    polygon = clipEdge(polygon, w, true, true);
    polygon = clipEdge(polygon, 0.0F, false, false);
    polygon = clipEdge(polygon, h, false, true);
    // Sums cross products around the outline, giving twice the area with a sign that depends on
    // the winding. The triangle (-10,0), (10,0), (10,20) on a 100 by 100 screen is cut to (0,0),
    // (10,0), (10,20), (0,10): the sum is 300, the area 150. A polygon cut away entirely gives 0.
    double twice = 0.0;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const SDL_FPoint& p = polygon.corners[i];
        const SDL_FPoint& q = polygon.corners[(i + 1) % polygon.count];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(twice) / 2.0;
}

void DrawList::clear(int screenWidth, int screenHeight) {
    _width = screenWidth;
    _height = screenHeight;
    _blendedPixels = 0.0;
    _batches.clear();
    _vertices.clear();
    _indices.clear();
    _pictures.clear();
    _kept.clear();
}

void DrawList::add(SDL_Texture* texture, SDL_BlendMode blend, SDL_ScaleMode scale,
                   std::span<const SDL_Vertex> vertices, std::span<const int> indices, std::uint64_t picture,
                   std::shared_ptr<const void> keep) {
    if (vertices.empty()) {
        return;
    }
    // Only the last batch may be joined; joining an earlier one would paint these triangles
    // beneath what was drawn since.
    const bool joins = !_batches.empty() && _batches.back().texture == texture &&
                       _batches.back().blend == blend && _batches.back().scale == scale;
    if (!joins) {
        _batches.push_back({texture, blend, scale, static_cast<int>(_vertices.size()), 0,
                            static_cast<int>(_indices.size()), 0});
    }
    DrawBatch& batch = _batches.back();
    // Indices count from the batch's first vertex, not the list's. With 10 vertices held and a
    // batch that began at 4, `base` is 6, so a caller's index 2 is stored as 8 and means vertex
    // 12.
    const int base = static_cast<int>(_vertices.size()) - batch.firstVertex;
    const std::size_t firstIndex = _indices.size();
    // Plain triangles get running indices, so they can share a batch with indexed ones.
    if (indices.empty()) {
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            _indices.push_back(base + static_cast<int>(i));
        }
    } else {
        for (const int index : indices) {
            _indices.push_back(base + index);
        }
    }
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    batch.vertexCount += static_cast<int>(vertices.size());
    batch.indexCount += static_cast<int>(_indices.size() - firstIndex);
    _pictures.push_back(picture);
    if (keep) {
        _kept.push_back(std::move(keep));
    }
    if (blend == SDL_BLENDMODE_NONE) {
        return;
    }
    constexpr std::size_t kCorners = 3;
    for (std::size_t i = firstIndex; i + kCorners <= _indices.size(); i += kCorners) {
        const auto corner = [&](std::size_t k) {
            return _vertices[static_cast<std::size_t>(batch.firstVertex + _indices[k])].position;
        };
        _blendedPixels += areaOnScreen(corner(i), corner(i + 1), corner(i + 2), _width, _height);
    }
}

double DrawList::blendedScreens() const {
    const double screen = static_cast<double>(_width) * _height;
    return screen > 0.0 ? _blendedPixels / screen : 0.0;
}

bool operator==(const DrawList& a, const DrawList& b) {
    return a._width == b._width && a._height == b._height && a._pictures == b._pictures &&
           sameBatches(a._batches, b._batches) && a._indices == b._indices &&
           sameVertices(a._vertices, b._vertices);
}

}  // namespace host
