#include "host/sdl/DesktopControls.h"

#include <algorithm>
#include <cmath>

namespace host {

void DesktopControls::press(int key, DesktopAction action) {
    _down.emplace(key, action);
}

void DesktopControls::release(int key) {
    _down.erase(key);
}

bool DesktopControls::held(DesktopAction action) const {
    return std::any_of(_down.begin(), _down.end(),
                       [action](const auto& entry) { return entry.second == action; });
}

platform::Acceleration DesktopControls::tilt() const {
    // The device's x axis points to its right edge: tilting left makes x positive.
    const double sideways =
        (held(DesktopAction::TiltLeft) ? kTiltG : 0.0) - (held(DesktopAction::TiltRight) ? kTiltG : 0.0);
    // Face up, gravity reads along -z.
    return {sideways, 0.0, -std::sqrt(1.0 - sideways * sideways)};
}

std::optional<std::string> DesktopControls::buttonOf(DesktopAction action) {
    switch (action) {
        case DesktopAction::Boost:
            return "Bmove";
        case DesktopAction::EngineOff:
            return "Dmove";
        default:
            return std::nullopt;
    }
}

}  // namespace host
