/*
 * Turns a finger's position along the track into a value and moves the thumb to match. Stage
 * delivers the press as an event, then drags and the release as direct calls; these go through
 * dragTo, which sends an event only when the value changes. Setters go through setValue or
 * placeThumb instead, and so stay silent.
 */
#include "platform/display/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Shape.h"
#include "platform/display/SliderEvent.h"
#include "platform/display/TouchEvent.h"

namespace platform {

namespace {
constexpr Rgb kPlainTrackColor = 0x808080;
constexpr Rgb kPlainThumbColor = 0xFFFFFF;
}  // namespace

Slider::Slider(std::shared_ptr<DisplayObject> track, std::shared_ptr<DisplayObject> thumb)
    : _track(std::move(track)), _thumb(std::move(thumb)) {
    if (!_track) {
        // Left empty here; setLength below fills it.
        auto bar = std::make_shared<Shape>();
        _track = bar;
    }
    if (!_thumb) {
        auto square = std::make_shared<Shape>();
        square->graphics().fillRect(
            {-kPlainThumbSize / 2.0, -kPlainThumbSize / 2.0, kPlainThumbSize, kPlainThumbSize},
            kPlainThumbColor);
        _thumb = square;
    }
    addChild(_track);
    addChild(_thumb);
    // Presses must target the slider itself, since handleEvent ignores those aimed at a child.
    setMouseChildren(false);
    setLength(kDefaultLength);
}

Slider::~Slider() = default;

void Slider::setValue(double value) {
    _value = snapped(std::clamp(value, _minimum, std::max(_minimum, _maximum)));
    placeThumb();
}

void Slider::setRange(double minimum, double maximum) {
    _minimum = minimum;
    // A reversed range collapses to its minimum: 5 to 2 becomes 5 to 5.
    _maximum = std::max(minimum, maximum);
    setValue(_value);
}

void Slider::setSnapInterval(double interval) {
    _snap = std::max(0.0, interval);
    setValue(_value);
}

void Slider::setLength(double length) {
    _length = std::max(0.0, length);
    if (auto* plain = dynamic_cast<Shape*>(_track.get())) {
        plain->graphics().clear();
        plain->graphics().fillRect({0.0, -kPlainThickness / 2.0, _length, kPlainThickness}, kPlainTrackColor);
    }
    placeThumb();
}

double Slider::snapped(double value) const {
    if (_snap <= 0.0) {
        return value;
    }
    const double steps = std::round((value - _minimum) / _snap);
    // The cap keeps the maximum reachable off the grid: from 0 to 10 by 4, 10 rounds to 3 steps,
    // 12, and is cut to 10.
    return std::min(_maximum, _minimum + steps * _snap);
}

double Slider::valueAt(Point scene) const {
    const double span = _maximum - _minimum;
    if (_length <= 0.0 || span <= 0.0) {
        return _minimum;
    }
    // With length 100 and range 0 to 10, local x 37 gives 3.7; beyond either end the share stays
    // at 0 or 1.
    const double share = std::clamp(globalToLocal(scene).x / _length, 0.0, 1.0);
    return snapped(_minimum + share * span);
}

void Slider::placeThumb() {
    const double span = _maximum - _minimum;
    const double share = span > 0.0 ? (_value - _minimum) / span : 0.0;
    _thumb->setX(share * _length);
}

void Slider::dragTo(Point scene) {
    const double value = valueAt(scene);
    if (value == _value) {
        return;
    }
    _value = value;
    placeThumb();
    SliderEvent drag(SliderEvent::THUMB_DRAG, _value);
    dispatchEvent(drag);
}

void Slider::handleEvent(Event& event) {
    const auto* touch = dynamic_cast<const TouchEvent*>(&event);
    if (touch == nullptr || event.type() != TouchEvent::TOUCH_BEGIN || event.target() != this || _finger) {
        return;
    }
    // Later fingers are ignored until this one is released. The press event still carries the old
    // value, as the thumb jumps only afterwards.
    _finger = touch->touchPointId();
    _valueAtPress = _value;
    SliderEvent press(SliderEvent::THUMB_PRESS, _value);
    dispatchEvent(press);
    dragTo(touch->stagePoint());
}

void Slider::fingerDragged(int finger, Point scene) {
    if (_finger == finger) {
        dragTo(scene);
    }
}

void Slider::fingerReleased(int finger, Point scene) {
    if (_finger != finger) {
        return;
    }
    // A handler may drop the last outside owner, and members are still used after each dispatch.
    const auto keepAlive = weak_from_this().lock();
    dragTo(scene);
    // Cleared after the last drag but before the release event, whose handlers thus see dragging()
    // as false.
    _finger.reset();
    SliderEvent release(SliderEvent::THUMB_RELEASE, _value);
    dispatchEvent(release);
    // Dragging away and back to the starting value sends no change event.
    if (_value != _valueAtPress) {
        SliderEvent change(SliderEvent::CHANGE, _value);
        dispatchEvent(change);
    }
}

}  // namespace platform
