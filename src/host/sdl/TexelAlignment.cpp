#include "host/sdl/TexelAlignment.h"

#include <cmath>
#include <utility>

namespace host {

namespace {
/// How far from a whole number of texels a vertex may fall and still count as on it: a pixel's centre
/// then lies this close to a texel's, nearer than a filter's weights tell apart.
constexpr double kTolerance = 1.0 / 1024.0;

bool whole(double value) {
    return std::abs(value - std::round(value)) <= kTolerance;
}
}  // namespace

bool texelsOnPixels(const DrawList& list, const DrawBatch& batch, int textureWidth, int textureHeight) {
    if (batch.vertexCount <= 0 || textureWidth <= 0 || textureHeight <= 0) {
        return false;
    }
    // One to one on whole pixels means the same whole shift between texels and pixels at every vertex.
    const auto shift = [&](const SDL_Vertex& v) {
        return std::pair{static_cast<double>(v.tex_coord.x) * textureWidth - v.position.x,
                         static_cast<double>(v.tex_coord.y) * textureHeight - v.position.y};
    };
    const SDL_Vertex* first = list.vertices().data() + batch.firstVertex;
    const auto [dx, dy] = shift(*first);
    if (!whole(dx) || !whole(dy)) {
        return false;
    }
    for (int i = 1; i < batch.vertexCount; ++i) {
        const auto [x, y] = shift(first[i]);
        if (std::abs(x - dx) > kTolerance || std::abs(y - dy) > kTolerance) {
            return false;
        }
    }
    return true;
}

}  // namespace host
