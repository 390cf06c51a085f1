/*
 * Builds the textured quad from two indexed triangles, and gives the windowless device textures
 * that hold only a size and drawing calls that only count.
 */
#include "platform/display/RenderDevice.h"

#include <array>

namespace platform {

namespace {

class NullTexture : public Texture {
  public:
    NullTexture(int width, int height) : _width(width), _height(height) {}
    int width() const override { return _width; }
    int height() const override { return _height; }

  private:
    int _width;
    int _height;
};

}  // namespace

void RenderDevice::drawQuad(const Texture* texture, const Point (&corners)[4], const DrawStyle& style) {
    constexpr std::array<float, 4> kU = {0.0F, 1.0F, 1.0F, 0.0F};
    constexpr std::array<float, 4> kV = {0.0F, 0.0F, 1.0F, 1.0F};
    // Both triangles share the diagonal from corner 0 to corner 2, so four vertices are enough.
    static constexpr std::array<int, 6> kIndices = {0, 1, 2, 0, 2, 3};
    std::array<Vertex, 4> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {static_cast<float>(corners[i].x), static_cast<float>(corners[i].y), kU[i], kV[i]};
    }
    drawTriangles(texture, vertices, kIndices, style);
}

std::shared_ptr<Texture> NullRenderDevice::createTexture(const ImageSource& source, int halvings) {
    if (source.width <= 0 || source.height <= 0) {
        return nullptr;
    }
    ++_textures;
    // Each halving is one right shift, so halvings must not be negative. A 100 by 3 source halved
    // twice gives 25 by 1, the floor keeping the thin side from reaching 0.
    return std::make_shared<NullTexture>(std::max(1, source.width >> halvings),
                                         std::max(1, source.height >> halvings));
}

void NullRenderDevice::drawTriangles(const Texture* /*texture*/, std::span<const Vertex> vertices,
                                     std::span<const int> indices, const DrawStyle& /*style*/) {
    constexpr std::size_t kCorners = 3;
    // A quad arrives as four vertices and six indices and counts as 2 triangles; without indices
    // every three vertices make one.
    _triangles += static_cast<int>((indices.empty() ? vertices.size() : indices.size()) / kCorners);
    ++_batches;
}

}  // namespace platform
