#pragma once

#include "platform/entity/Component.h"
#include "platform/entity/ComponentLink.h"

namespace platform {
class PhysicsBodyComponent;
}  // namespace platform

namespace velmorra {

/// "hmove": a sideways drift. Every tick it adds its speed along the body's own x axis to the body's
/// velocity, so the drift builds up against the body's damping until the ground takes it away.
class ObstMoveForwardComponent final : public platform::TickedComponent {
  public:
    /// px/s added per tick; negative drifts left.
    explicit ObstMoveForwardComponent(double speed) : _speed(speed) {}

    double speed() const { return _speed; }
    void onTick(double tickSeconds) override;

  private:
    double _speed;
    platform::SiblingLink<platform::PhysicsBodyComponent> _body{"Spatial"};
};

}  // namespace velmorra
