#pragma once

#include <vector>

#include "platform/core/Geometry.h"
#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/RenderDevice.h"

namespace platform {

enum class RenderQuality;
class TextureShelf;

/// The state of one walk of the tree onto a device: the transform from the object being drawn to screen
/// pixels, its colour transform (alpha included) and blend, and the quality. Objects push their own pose
/// while their children draw. Drawing calls skip what falls wholly outside the screen.
class RenderContext {
  public:
    /// `shelf`, when given, hears of every picture drawn and outlives the context.
    RenderContext(RenderDevice& device, const Matrix& sceneToScreen, RenderQuality quality,
                  TextureShelf* shelf = nullptr);

    RenderDevice& device() const { return _device; }
    RenderQuality quality() const { return _quality; }
    TextureShelf* shelf() const { return _shelf; }
    const Matrix& transform() const { return _state.back().transform; }
    const ColorTransform& color() const { return _state.back().color; }
    BlendMode blend() const { return _state.back().blend; }
    /// Screen pixels per scene pixel, for the text and pictures that pick their resolution from it.
    double screenScale() const;

    void push(const Matrix& pose, const ColorTransform& color, BlendMode blend);
    void pop();

    /// Whether a rectangle of the current object's coordinates reaches the screen.
    bool onScreen(const Rect& local) const;
    /// How far a rectangle of the current object's coordinates lies from the screen, in screen pixels
    /// along the axis it is furthest out on; 0 when it reaches the screen.
    double screenGap(const Rect& local) const;
    /// Draws `texture` over `local` (the current object's coordinates), its texels multiplied by `tint`.
    void drawTexture(const Texture& texture, const Rect& local, bool smooth, Rgb tint = 0xFFFFFF);
    /// Draws a convex polygon of the current object's coordinates in a solid colour.
    void fillPolygon(const std::vector<Point>& local, Rgb color, double alpha);

    /// Objects drawn and skipped by the last walk; for measuring.
    int drawnCount() const { return _drawn; }
    int skippedCount() const { return _skipped; }

  private:
    struct State {
        Matrix transform;
        ColorTransform color;
        BlendMode blend = BlendMode::Normal;
    };

    DrawStyle style(bool smooth, Rgb tint, double alpha) const;

    RenderDevice& _device;
    RenderQuality _quality;
    TextureShelf* _shelf;
    std::vector<State> _state;
    int _drawn = 0;
    int _skipped = 0;
};

}  // namespace platform
