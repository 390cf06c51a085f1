#pragma once

#include <memory>
#include <optional>

#include "platform/display/Sprite.h"

namespace platform {

/// A horizontal slider: a track of `length` pixels from x 0 and a thumb on it at the value's place. A finger
/// that goes down on it takes the thumb there and drags it until it lifts, wherever it goes meanwhile;
/// each move sends a thumb-drag event, the release a change event when the value moved. Setting the value
/// in code sends nothing. Without art of its own it draws a plain bar and a square thumb.
class Slider : public Sprite {
  public:
    static constexpr double kDefaultLength = 100.0;
    static constexpr double kPlainThickness = 4.0;
    static constexpr double kPlainThumbSize = 16.0;

    Slider(std::shared_ptr<DisplayObject> track = nullptr, std::shared_ptr<DisplayObject> thumb = nullptr);
    ~Slider() override;

    double value() const { return _value; }
    /// Clamped to the range and snapped.
    void setValue(double value);
    double minimum() const { return _minimum; }
    double maximum() const { return _maximum; }
    void setRange(double minimum, double maximum);
    /// Values are multiples of this from the minimum; 0 lets them run freely.
    double snapInterval() const { return _snap; }
    void setSnapInterval(double interval);
    double length() const { return _length; }
    void setLength(double length);
    bool dragging() const { return _finger.has_value(); }
    const std::shared_ptr<DisplayObject>& thumb() const { return _thumb; }

  protected:
    void handleEvent(Event& event) override;
    void fingerDragged(int finger, Point scene) override;
    void fingerReleased(int finger, Point scene) override;

  private:
    double valueAt(Point scene) const;
    double snapped(double value) const;
    void placeThumb();
    void dragTo(Point scene);

    std::shared_ptr<DisplayObject> _track;
    std::shared_ptr<DisplayObject> _thumb;
    double _value = 0.0;
    double _minimum = 0.0;
    double _maximum = 10.0;
    double _snap = 0.0;
    double _length = kDefaultLength;
    std::optional<int> _finger;
    double _valueAtPress = 0.0;
};

}  // namespace platform
