#pragma once

#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/// Shows a picture with its top-left corner at the origin. Taps on it land on its parent, tested against
/// its bounds. With `smoothing` on, the picture is filtered unless the stage draws at low quality.
class Bitmap : public DisplayObject {
  public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = true);
    ~Bitmap() override;

    const std::shared_ptr<BitmapData>& bitmapData() const { return _data; }
    void setBitmapData(std::shared_ptr<BitmapData> data) { _data = std::move(data); }
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool smoothing) { _smoothing = smoothing; }

  protected:
    Rect contentBounds() const override;
    void drawContent(RenderContext& context) const override;

  private:
    std::shared_ptr<BitmapData> _data;
    bool _smoothing;
};

}  // namespace platform
