#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/entity/Component.h"

namespace platform {
class Bitmap;
class BitmapData;
}  // namespace platform

namespace velmorra {

/// "ai" on "GroundImg": the ground strip under the flight, four copies of one picture side by side that
/// step one picture's width at a time to stay under the camera, so the ground never ends sideways. It
/// rests while the camera is high above the ground.
class AiGroundComponent : public platform::FrameComponent {
  public:
    /// Above this height of the camera point over world y 0 the strip stays put, px.
    static constexpr double STILL_ABOVE = 1800;
    /// The strip's top edge in its container, px.
    static constexpr double TOP = -213;

    /// The picture comes from the bitmap cache; its width is the step for good.
    explicit AiGroundComponent(const std::string& symbol);

    /// Lays out the four copies; needs the entity's "Img", so it comes after the entity is initialized.
    void init();
    /// Shows `data` in all four copies; places and step stay.
    void changeBitmap(std::shared_ptr<platform::BitmapData> data);

    void onFrame(double frameSeconds) override;

    double width() const { return _width; }
    /// Left to right: the copies at -2w, -w, 0 and w after `init`.
    std::array<std::shared_ptr<platform::Bitmap>, 4> tiles() const {
        return {_bitmapLeft2, _bitmapLeft, _bitmapRight, _bitmapRight2};
    }

  private:
    void shift(double dx);

    std::shared_ptr<platform::BitmapData> _bitmapData;
    double _width = 0;
    std::shared_ptr<platform::Bitmap> _bitmapLeft, _bitmapLeft2, _bitmapRight, _bitmapRight2;
};

}  // namespace velmorra
