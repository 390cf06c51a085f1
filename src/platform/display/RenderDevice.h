#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/display/BlendMode.h"

namespace platform {

/// Where a picture's pixels come from: a baked PNG file or pixels in memory (RGBA, 8 bits a channel, rows
/// top to bottom, unpremultiplied). `width` and `height` are the pixel size of the source. A baked picture
/// may come with a copy baked at half its size, the same pixels as halving it would give, which a halved
/// texture is read from.
struct ImageSource {
    std::string path;
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    std::string halfPath{};

    /// The same source without its pixels in memory, to read its files again later.
    ImageSource filesOnly() const { return {path, {}, width, height, halfPath}; }
};

/// A picture the device holds, ready to draw. The device that made it must outlive it; dropping the last
/// reference frees it.
class Texture {
  public:
    virtual ~Texture() = default;
    /// Pixel size of the texture as the device holds it (after any halving).
    virtual int width() const = 0;
    virtual int height() const = 0;
};

/// A colour of four channels, each 0..1.
struct Rgba {
    float red = 1.0F;
    float green = 1.0F;
    float blue = 1.0F;
    float alpha = 1.0F;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

/// One corner of a drawn triangle: a point in screen pixels and where it falls on the texture (0..1).
struct Vertex {
    float x = 0.0F;
    float y = 0.0F;
    float u = 0.0F;
    float v = 0.0F;
};

/// How a batch of triangles is painted. Each texel (white where there is no texture) becomes
/// texel * multiply + add, channel by channel, the add scaled by the texel's alpha so that a picture's
/// transparent parts stay transparent; then it joins the screen by `blend`.
struct DrawStyle {
    Rgba multiply;
    Rgba add{0.0F, 0.0F, 0.0F, 0.0F};
    BlendMode blend = BlendMode::Normal;
    /// Linear filtering when true, nearest texel when false (render quality low).
    bool smooth = true;
};

/// What a host provides for the display tree to be drawn: textures and textured triangles on its screen.
/// Coordinates are the screen's real pixels, (0, 0) at its top-left corner; the stage scales the scene to
/// them and skips what lies outside the screen. The device keeps every drawing inside the screen.
class RenderDevice {
  public:
    virtual ~RenderDevice() = default;

    /// The screen's size in real pixels.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;

    /// Makes a texture of `source`, halved in each direction `halvings` times (a picture shown at under
    /// half its size is drawn from a halved copy, or it shimmers). Gives null when the source cannot be
    /// read.
    virtual std::shared_ptr<Texture> createTexture(const ImageSource& source, int halvings) = 0;
    /// Says that a texture of `source` is likely to be made soon, so that a device able to read pictures
    /// meanwhile starts on it and `createTexture` finds it read. False when the device will not read it
    /// ahead (it may be asked again later); this one never does.
    virtual bool prepareTexture(const ImageSource& /*source*/, int /*halvings*/) { return false; }
    /// Says that the next frame must be painted afresh even where it draws what the last one drew, since
    /// how the stage draws has changed (its render quality). A device that paints every frame ignores it.
    virtual void invalidate() {}

    /// Draws a list of triangles (three vertices each, or indexed by `indices` when it is not empty).
    /// `texture` may be null for solid colour.
    virtual void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices, const DrawStyle& style) = 0;

    /// Draws one affine textured quad: the corners in the order top-left, top-right, bottom-right,
    /// bottom-left of the texture.
    void drawQuad(const Texture* texture, const Point (&corners)[4], const DrawStyle& style);
};

/// A device that draws nothing, for running without a window. Its textures have the source's size.
class NullRenderDevice : public RenderDevice {
  public:
    NullRenderDevice(int width, int height) : _width(width), _height(height) {}

    int screenWidth() const override { return _width; }
    int screenHeight() const override { return _height; }
    std::shared_ptr<Texture> createTexture(const ImageSource& source, int halvings) override;
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       const DrawStyle& style) override;

    /// Counts, so tests can see what a frame drew.
    int trianglesDrawn() const { return _triangles; }
    int batchesDrawn() const { return _batches; }
    int texturesMade() const { return _textures; }
    void resetCounts() {
        _triangles = 0;
        _batches = 0;
    }

  private:
    int _width;
    int _height;
    int _triangles = 0;
    int _batches = 0;
    int _textures = 0;
};

}  // namespace platform
