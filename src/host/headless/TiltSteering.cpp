#include "host/headless/TiltSteering.h"

#include <cmath>

namespace host {

namespace {
constexpr double kFullTurn = 360.0;
constexpr double kHalfTurn = 180.0;

/// The reading of a device leaning `sideways` g toward its left edge, face up.
platform::Acceleration leaning(double sideways) {
    return {sideways, 0.0, -std::sqrt(1.0 - sideways * sideways)};
}
}  // namespace

platform::Acceleration TiltSteering::readingFor(double rotation) const {
    // The error folded into -180..180, so the nose turns the short way round.
    double error = std::fmod(rotation - _heading, kFullTurn);
    if (error > kHalfTurn) {
        error -= kFullTurn;
    } else if (error < -kHalfTurn) {
        error += kFullTurn;
    }
    // A device leaning left (positive x) turns the nose anticlockwise.
    if (error > kSlackDegrees) {
        return leaning(kLeanG);
    }
    if (error < -kSlackDegrees) {
        return leaning(-kLeanG);
    }
    return leaning(0.0);
}

}  // namespace host
