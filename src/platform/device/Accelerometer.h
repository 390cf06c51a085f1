#pragma once

#include "platform/core/Listeners.h"

namespace platform {

/// One accelerometer reading along the device's axes, in units of g (1 g = 9.81 m/s²). A phone lying
/// flat and face up reads about (0, 0, -1); readings may exceed the unit range while the device moves.
struct Acceleration {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// The device's tilt sensor. The host owns the hardware (or its stand-in on a desktop) and reports each
/// reading through `report`, between frames, at the device's own rate; the game listens to `updated`.
/// A device without a sensor is unsupported and never reports.
class Accelerometer {
  public:
    explicit Accelerometer(bool supported = false) : _supported(supported) {}

    bool supported() const { return _supported; }

    /// Called by the host with each new reading.
    void report(Acceleration reading) { updated.emit(reading); }

    Listeners<Acceleration> updated;

  private:
    bool _supported;
};

}  // namespace platform
