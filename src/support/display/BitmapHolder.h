#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class BitmapData;
}  // namespace platform

namespace velmorra {

/// A container showing one smoothed picture centred on its origin (to the whole pixel), so that it
/// turns and scales about the picture's centre. Smoke puffs and pick-ups are drawn with it.
class BitmapHolder : public platform::Sprite {
  public:
    explicit BitmapHolder(std::shared_ptr<platform::BitmapData> data = nullptr);
    ~BitmapHolder() override;

    const std::shared_ptr<platform::BitmapData>& bitmapData() const;
    /// Null takes the picture away and leaves the holder empty.
    void setBitmapData(std::shared_ptr<platform::BitmapData> data);

  private:
    std::shared_ptr<platform::Bitmap> _bitmap;
};

}  // namespace velmorra
