#pragma once

#include "platform/core/Geometry.h"
#include "platform/entity/Component.h"

namespace velmorra {

/// A place in the world without a physics body, for things that only need to be drawn somewhere (the
/// one-shot effects). Added as "Spatial" so that renderers bind to "@Spatial.position" and
/// "@Spatial.rotation" as they do on bodies.
class SimpleSpatialComponent : public platform::Component {
  public:
    SimpleSpatialComponent();

    /// World px.
    platform::Point position() const { return _position; }
    void setPosition(platform::Point position) { _position = position; }
    /// Degrees, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double degrees) { _rotation = degrees; }

  private:
    platform::Point _position;
    double _rotation = 0.0;
};

}  // namespace velmorra
