#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/device/Accelerometer.h"

namespace host {

/// What a desktop key stands for on a phone.
enum class DesktopAction { TiltLeft, TiltRight, Boost, EngineOff, Escape, Back };

/// Stands in for a phone's tilt and thumbs on a desktop: held keys tilt the device, and the boost and
/// engine-off keys hold a finger on the touch buttons of the same names. Several keys may mean one thing
/// (Left and A); the thing stays held while any of them is down.
class DesktopControls {
  public:
    /// A key went down; a repeat of a held key changes nothing.
    void press(int key, DesktopAction action);
    /// A key went up; a key that was never pressed changes nothing.
    void release(int key);

    bool held(DesktopAction action) const;
    /// The reading the held tilt keys give; level when none or both are held.
    platform::Acceleration tilt() const;

    /// The display object a held action keeps a finger on, if it has one.
    static std::optional<std::string> buttonOf(DesktopAction action);

    /// The sideways reading of a tilted device, in g: well past the game's steering threshold.
    static constexpr double kTiltG = 0.3;

  private:
    std::map<int, DesktopAction> _down;
};

}  // namespace host
