#pragma once

#include <optional>

#include "platform/device/Accelerometer.h"

struct EmscriptenDeviceMotionEvent;

namespace host {

/// The device's tilt from the page's `devicemotion` events: acceleration including gravity, in m/s²,
/// as the accelerometer's g along the same axes (a device leaning left reads a positive x). Apple's
/// browsers give every axis the opposite sign, which is turned back. A page that gets no motion events
/// (a desktop, or a phone whose owner refused them) has no reading, and the keys tilt instead.
class WebMotion {
  public:
    WebMotion();
    WebMotion(const WebMotion&) = delete;
    WebMotion& operator=(const WebMotion&) = delete;

    /// The last reading, once any came.
    const std::optional<platform::Acceleration>& latest() const { return _latest; }

    /// Apple's browsers since iOS 13 give motion events only with the owner's leave, which may only be
    /// asked inside a touch: the first one asks.
    static void askLeave();

    static constexpr double kStandardGravity = 9.80665;  // m/s² in one g
    /// Less than this, in g, is no reading: a device held or lying still feels about 1 g.
    static constexpr double kLeastReadingG = 0.1;

  private:
    static int onMotion(int type, const EmscriptenDeviceMotionEvent* event, void* self);

    bool _opposite;
    std::optional<platform::Acceleration> _latest;
};

}  // namespace host
