#pragma once

#include "platform/entity/Component.h"
#include "platform/entity/ComponentLink.h"

namespace platform {
class PhysicsBodyComponent;
}  // namespace platform

namespace velmorra {

/// "Resist" on "Rocket": takes a share of the rocket's speed away every tick, after that tick's physics
/// step. In the air the share kept runs from `_resist` when climbing straight up to 0.99 when falling
/// straight down; in space it is `_resist` in every direction. The stage switch changes both fields.
class AirResistanceComponent : public platform::TickedComponent {
  public:
    /// The share kept when falling straight down in the air.
    static constexpr double FALLING_RESIST = 0.99;

    explicit AirResistanceComponent(double resist);

    void onTick(double tickSeconds) override;

    /// Share of the speed kept per tick when climbing straight up (or in every direction in space).
    double _resist;
    bool _inSpace = false;

  private:
    platform::SiblingLink<platform::PhysicsBodyComponent> _body{"Spatial"};
};

}  // namespace velmorra
