/*
 * Draws a random point of a ring sector in polar form, angle first and radius second, and converts
 * it to x and y around the centre.
 */
#include "platform/particles/SectorZone.h"

#include <cmath>
#include <numbers>

#include "platform/core/Random.h"

namespace platform {

namespace {
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
}  // namespace

SectorZone::SectorZone(Point center, double innerRadius, double outerRadius, double minAngleDegrees,
                       double maxAngleDegrees)
    : _center(center),
      _innerRadius(innerRadius),
      _outerRadius(outerRadius),
      _minAngle(minAngleDegrees),
      _maxAngle(maxAngleDegrees) {}

Point SectorZone::location() {
    Random& random = Random::shared();
    const double angle = random.range(_minAngle, _maxAngle) * kRadiansPerDegree;
    // With radii 10 and 20, a draw of 0.25 has the root 0.5 and gives radius 15.
    const double radius = _innerRadius + (_outerRadius - _innerRadius) * std::sqrt(random.next());
    return {_center.x + radius * std::cos(angle), _center.y + radius * std::sin(angle)};
}

}  // namespace platform
