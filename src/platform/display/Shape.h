#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

/// Shows solid vector drawing. Taps land on its parent, and only where something is drawn.
class Shape : public DisplayObject {
  public:
    Shape() = default;
    ~Shape() override;

    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

  protected:
    Rect contentBounds() const override { return _graphics.bounds(); }
    bool hitsContent(Point local) const override { return _graphics.hits(local); }
    void drawContent(RenderContext& context) const override;

  private:
    Graphics _graphics;
};

}  // namespace platform
