#pragma once

#include "platform/device/Accelerometer.h"

namespace host {

/// A player's hand that keeps the rocket's nose on one heading by tilting the device: leaning it to
/// the side the nose should turn while the heading is off by more than a few degrees, and holding it
/// level otherwise. It knows only angles, so it fits any flight.
class TiltSteering {
  public:
    /// The heading in degrees, 0 with the nose up and growing clockwise.
    explicit TiltSteering(double heading) : _heading(heading) {}

    /// The reading to report for a nose at `rotation` degrees, however many turns it holds.
    platform::Acceleration readingFor(double rotation) const;

    /// How far the nose may stray before the hand leans, degrees.
    static constexpr double kSlackDegrees = 2.0;
    /// The sideways reading of a leaning hand, g: about 11.5 degrees, past the game's threshold.
    static constexpr double kLeanG = 0.2;

  private:
    double _heading;
};

}  // namespace host
