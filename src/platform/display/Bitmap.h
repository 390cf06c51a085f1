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
    /// Has the picture read ahead of the frame that first shows it, wherever it is now: for a picture
    /// that comes into view by a jump of the view rather than by scrolling in.
    void readAhead() { _readAhead = true; }

  protected:
    Rect contentBounds() const override;
    void drawContent(RenderContext& context) const override;

  public:
    /// A picture off the screen is read ahead when, at the pace it is closing in, it would reach the
    /// screen within this many frames, and it is within this share of the screen of it.
    static constexpr double kReadAheadFrames = 15.0;
    static constexpr double kNearScreens = 0.5;
    /// Closing in by more than this share of the screen in one frame is a jump of the view, not a scroll.
    static constexpr double kJumpScreens = 0.5;
    /// Closing in by less than this share of the frame before's pace is easing off, not a scroll.
    static constexpr double kSteadyClosing = 0.9;

  private:
    /// Asks for the picture to be read when it is closing in on the screen fast enough; `gap` is how far
    /// off the screen it is now.
    void prepareIfComing(double gap, RenderDevice& device, int halvings) const;

    std::shared_ptr<BitmapData> _data;
    bool _smoothing;
    /// How far off the screen the picture was when last drawn, 0 when on it: drawing state.
    mutable double _lastGap = 0.0;
    /// How much nearer it came in that frame, in screen pixels.
    mutable double _lastClosing = 0.0;
    /// Read ahead as soon as the device takes it, until first shown.
    mutable bool _readAhead = false;
};

}  // namespace platform
