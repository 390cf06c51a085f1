#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/Event.h"

namespace platform {

/// A finger (or the mouse, which is a finger) on the display. Every finger sends the touch types; the
/// first finger down (the primary one) also sends the mouse types, so that code written for a mouse
/// works under touch. The click is the exception: every finger's tap sends one, whatever other fingers
/// are down. Points are in scene pixels; `local` is in the target's coordinates.
class TouchEvent : public Event {
  public:
    static constexpr std::string_view TOUCH_BEGIN = "touchBegin";  ///< bubbles
    static constexpr std::string_view TOUCH_MOVE = "touchMove";    ///< bubbles
    static constexpr std::string_view TOUCH_END = "touchEnd";      ///< bubbles
    static constexpr std::string_view TOUCH_TAP = "touchTap";      ///< bubbles; begin and end on one object
    static constexpr std::string_view TOUCH_OVER = "touchOver";    ///< bubbles; the finger came onto it
    static constexpr std::string_view TOUCH_OUT = "touchOut";      ///< bubbles; the finger left it
    static constexpr std::string_view TOUCH_ROLL_OVER = "touchRollOver";  ///< on each object entered
    static constexpr std::string_view TOUCH_ROLL_OUT = "touchRollOut";    ///< on each object left
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view MOUSE_OVER = "mouseOver";
    static constexpr std::string_view MOUSE_OUT = "mouseOut";
    static constexpr std::string_view ROLL_OVER = "rollOver";
    static constexpr std::string_view ROLL_OUT = "rollOut";

    TouchEvent(std::string_view type, bool bubbles, int touchPointId, bool primary, Point stagePoint,
               Point local)
        : Event(type, bubbles), _id(touchPointId), _primary(primary), _stage(stagePoint), _local(local) {}

    int touchPointId() const { return _id; }
    bool isPrimaryTouchPoint() const { return _primary; }
    Point stagePoint() const { return _stage; }
    double stageX() const { return _stage.x; }
    double stageY() const { return _stage.y; }
    /// In the coordinates of the object the event was dispatched on.
    Point localPoint() const { return _local; }
    double localX() const { return _local.x; }
    double localY() const { return _local.y; }

  private:
    int _id;
    bool _primary;
    Point _stage;
    Point _local;
};

}  // namespace platform
