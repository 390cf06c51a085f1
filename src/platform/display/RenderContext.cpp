/*
 * Keeps a stack of drawing states and turns shapes in an object's own coordinates into
 * screen-pixel triangles for the device. A push joins a pose, colour and blend to the top state,
 * and what is drawn before the matching pop uses the result. Both drawing methods test the shape's
 * bounds against the screen before they call the device, and style() folds the current colour into
 * what they send.
 */
#include "platform/display/RenderContext.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/display/Stage.h"

namespace platform {

namespace {

constexpr double kChannelMax = 255.0;

float unit(double value) {
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

// Offsets count in channel steps and may be negative: -51 becomes -0.2, and what lies past 255
// either way is held at 1 or -1.
float offset(double value) {
    return static_cast<float>(std::clamp(value / kChannelMax, -1.0, 1.0));
}

// For the colour 0xFF8000 a shift of 8 picks 0x80, giving 128 / 255, about 0.5.
double channel(Rgb color, int shift) {
    return static_cast<double>((color >> shift) & 0xFFU) / kChannelMax;
}

}  // namespace

RenderContext::RenderContext(RenderDevice& device, const Matrix& sceneToScreen, RenderQuality quality,
                             TextureShelf* shelf)
    : _device(device), _quality(quality), _shelf(shelf) {
    // This base state stays for the context's whole life, since pop() leaves the last one, so the
    // getters can read back() without a check.
    _state.push_back({sceneToScreen, {}, BlendMode::Normal});
}

double RenderContext::screenScale() const {
    const Matrix& m = transform();
    // The two lengths are those of the transformed unit axes, so turning an object does not change
    // the result. A scale of 2 by 0.5 gives 0.5, the smaller.
    return std::min(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

void RenderContext::push(const Matrix& pose, const ColorTransform& color, BlendMode blend) {
    const State& top = _state.back();
    // Additive carries down: inside an additive parent a child pushed as normal still draws
    // additively.
    const BlendMode joined = blend == BlendMode::Additive ? blend : top.blend;
    _state.push_back({top.transform * pose, top.color * color, joined});
}

void RenderContext::pop() {
    if (_state.size() > 1) {
        _state.pop_back();
    }
}

bool RenderContext::onScreen(const Rect& local) const {
    const Rect screen{0.0, 0.0, static_cast<double>(_device.screenWidth()),
                      static_cast<double>(_device.screenHeight())};
    const Rect placed = transform().applyBounds(local);
    const bool visible = placed.intersects(screen);
    return visible;
}

double RenderContext::screenGap(const Rect& local) const {
    const Rect placed = transform().applyBounds(local);
    // At most one of the two distances is above zero: on a screen 800 wide, a box from 830 to 900
    // gives 30 and one from -50 to -20 gives 20.
    const double across = std::max({0.0, placed.left() - _device.screenWidth(), -placed.right()});
    const double down = std::max({0.0, placed.top() - _device.screenHeight(), -placed.bottom()});
    return std::max(across, down);
}

DrawStyle RenderContext::style(bool smooth, Rgb tint, double alpha) const {
    const ColorTransform& c = color();
    DrawStyle result;
    result.multiply = {unit(c.redMultiplier * channel(tint, 16)), unit(c.greenMultiplier * channel(tint, 8)),
                       unit(c.blueMultiplier * channel(tint, 0)), unit(c.alphaMultiplier * alpha)};
    result.add = {offset(c.redOffset), offset(c.greenOffset), offset(c.blueOffset), offset(c.alphaOffset)};
    result.blend = blend();
    result.smooth = smooth && _quality != RenderQuality::Low;
    return result;
}

void RenderContext::drawTexture(const Texture& texture, const Rect& local, bool smooth, Rgb tint) {
    if (!onScreen(local)) {
        ++_skipped;
        return;
    }
    const Matrix& m = transform();
    const Point corners[4] = {m.apply({local.left(), local.top()}), m.apply({local.right(), local.top()}),
                              m.apply({local.right(), local.bottom()}),
                              m.apply({local.left(), local.bottom()})};
    _device.drawQuad(&texture, corners, style(smooth, tint, 1.0));
    ++_drawn;
}

void RenderContext::fillPolygon(const std::vector<Point>& local, Rgb color, double alpha) {
    constexpr std::size_t kTriangle = 3;
    if (local.size() < kTriangle) {
        return;
    }
    const Matrix& m = transform();
    std::vector<Vertex> vertices;
    vertices.reserve(local.size());
    double minX = local[0].x, maxX = local[0].x, minY = local[0].y, maxY = local[0].y;
    for (const Point& p : local) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        const Point s = m.apply(p);
        vertices.push_back({static_cast<float>(s.x), static_cast<float>(s.y), 0.0F, 0.0F});
    }
    // Points in a level or upright line give a box with no height or width, so each side is kept
    // just above zero for the test.
    if (!onScreen({minX, minY, std::max(maxX - minX, 1e-9), std::max(maxY - minY, 1e-9)})) {
        ++_skipped;
        return;
    }
    std::vector<int> indices;
    // Fans out from point 0: five points give (0,1,2), (0,2,3) and (0,3,4), which fills the
    // outline properly only when it is convex.
    for (std::size_t i = 1; i + 1 < local.size(); ++i) {
        indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    }
    _device.drawTriangles(nullptr, vertices, indices, style(true, color, alpha));
    ++_drawn;
}

}  // namespace platform
