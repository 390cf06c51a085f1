#pragma once

#include "platform/particles/Zone.h"

namespace platform {

/// A ring sector around a centre, between two radii and two angles. Angles are in degrees from the +x
/// axis towards +y (clockwise on screen, where y grows downward). The radius is drawn as
/// inner + (outer - inner) * sqrt(u), u uniform in [0, 1), which leans it towards the wider outer rings.
class SectorZone : public Zone {
  public:
    SectorZone(Point center, double innerRadius, double outerRadius, double minAngleDegrees,
               double maxAngleDegrees);

    Point center() const { return _center; }
    double innerRadius() const { return _innerRadius; }
    double outerRadius() const { return _outerRadius; }
    double minAngle() const { return _minAngle; }
    double maxAngle() const { return _maxAngle; }

    Point location() override;

  private:
    Point _center;
    double _innerRadius;
    double _outerRadius;
    double _minAngle;
    double _maxAngle;
};

}  // namespace platform
