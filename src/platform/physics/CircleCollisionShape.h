#pragma once

#include "platform/core/Geometry.h"
#include "platform/physics/CollisionShape.h"

namespace platform {

/// A circle whose radius is `radiusFactor` times the larger half-size of its body, centred `offset`
/// metres from the body's origin (the offset does not scale with the body).
class CircleCollisionShape final : public CollisionShape {
  public:
    explicit CircleCollisionShape(double radiusFactor = 1.0, Point offset = {})
        : _radiusFactor(radiusFactor), _offset(offset) {}

    double radiusFactor() const { return _radiusFactor; }
    Point offset() const { return _offset; }

  protected:
    PhysShapeDef doCreateShape() override;

  private:
    double _radiusFactor;
    Point _offset;
};

}  // namespace platform
