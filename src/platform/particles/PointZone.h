#pragma once

#include "platform/particles/Zone.h"

namespace platform {

/// A zone of one point. Moving the point moves every initializer that holds this zone.
class PointZone : public Zone {
  public:
    explicit PointZone(Point point = {}) : _point(point) {}

    Point point() const { return _point; }
    void setPoint(Point point) { _point = point; }

    Point location() override { return _point; }

  private:
    Point _point;
};

}  // namespace platform
