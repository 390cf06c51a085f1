#pragma once

#include <string>
#include <string_view>

namespace platform {

class EventDispatcher;

/// Something that happened, told to listeners by its type. A bubbling event dispatched on a display object
/// is told to the object first and then to each of its ancestors in turn, up to the stage; a handler can stop
/// it going further. `target` is the object it was dispatched on, `currentTarget` the one whose listeners
/// run now; both are valid only while the event is being dispatched.
class Event {
  public:
    // Types sent by the display tree. Listeners of the broadcast types (frame, focus) hear them whether or
    // not their object is on the display.
    static constexpr std::string_view ADDED = "added";      ///< bubbles, on an object put into a container
    static constexpr std::string_view REMOVED = "removed";  ///< bubbles, on an object about to leave one
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";  ///< on each object reaching the stage
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view ENTER_FRAME = "enterFrame";  ///< broadcast, after the clips advanced
    static constexpr std::string_view FRAME_END = "exitFrame";     ///< broadcast, after the enter-frame event
    static constexpr std::string_view ACTIVATE = "activate";       ///< broadcast, the application gains focus
    static constexpr std::string_view DEACTIVATE = "deactivate";   ///< broadcast, the application loses it
    static constexpr std::string_view COMPLETE = "complete";       ///< a clip's animation came to its end
    static constexpr std::string_view CHANGE = "change";           ///< a control's value changed

    explicit Event(std::string_view type, bool bubbles = false) : _type(type), _bubbles(bubbles) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }
    /// The target as a given kind of object, or null.
    template <class T>
    T* targetAs() const {
        return dynamic_cast<T*>(_target);
    }
    template <class T>
    T* currentTargetAs() const {
        return dynamic_cast<T*>(_currentTarget);
    }

    /// The objects above the current one hear nothing more of this event; the current one's other
    /// listeners still run.
    void stopPropagation() { _propagationStopped = true; }
    /// Not even the current object's remaining listeners hear it.
    void stopImmediatePropagation() {
        _propagationStopped = true;
        _immediateStopped = true;
    }
    bool propagationStopped() const { return _propagationStopped; }
    bool immediatePropagationStopped() const { return _immediateStopped; }

    /// Asks the sender to skip what it would do by default (the back key leaving the app, say).
    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

    /// As new again, to be sent once more: for one event told to many objects in turn, whose type name
    /// would be copied again for each.
    void rewind() {
        _propagationStopped = false;
        _immediateStopped = false;
        _defaultPrevented = false;
        _target = nullptr;
        _currentTarget = nullptr;
    }

  private:
    friend class EventDispatcher;

    std::string _type;
    bool _bubbles = false;
    bool _propagationStopped = false;
    bool _immediateStopped = false;
    bool _defaultPrevented = false;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
};

}  // namespace platform
