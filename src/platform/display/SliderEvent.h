#pragma once

#include "platform/display/Event.h"

namespace platform {

/// A slider's value moving, with the value it moved to.
class SliderEvent : public Event {
  public:
    static constexpr std::string_view CHANGE = Event::CHANGE;    ///< the player set a new value (on release)
    static constexpr std::string_view THUMB_DRAG = "thumbDrag";  ///< the thumb moved while held
    static constexpr std::string_view THUMB_PRESS = "thumbPress";
    static constexpr std::string_view THUMB_RELEASE = "thumbRelease";

    SliderEvent(std::string_view type, double value) : Event(type, false), _value(value) {}
    double value() const { return _value; }

  private:
    double _value;
};

}  // namespace platform
