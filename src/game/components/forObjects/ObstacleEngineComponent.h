#pragma once

#include "platform/core/Geometry.h"
#include "platform/entity/Component.h"
#include "platform/entity/ComponentLink.h"

namespace platform {
class PhysicsBodyComponent;
}

namespace velmorra {

/// "Engine" on every obstacle: holds it up against the world's gravity with a force equal to its
/// weight, straight up through its centre of mass, and turns it back toward upright by a fixed step.
/// The lift is fixed when the component is initialised; it does not steer the obstacle back to a
/// height, so one knocked down or up stays where it comes to rest.
class ObstacleEngineComponent : public platform::TickedComponent {
  public:
    static constexpr const char* NO_SPATIAL_ERROR =
        "ERROR: spatial not found in ObstacleEngineComponent.initStats";

    /// Reads the world's gravity now, or at the start of the next tick while the world steps.
    void initStats();
    /// Takes the owner's height and weight under `gravity` (m/s^2).
    void _initStats(platform::Point gravity);
    /// A lift deferred out of a locked world; lapses with the body.
    static void _applyForce(platform::Point force, platform::PhysicsBodyComponent& body);

    void onTick(double tickSeconds) override;

    /// World y (px) at initialisation.
    double desiredHeight = 0.0;
    /// Degrees per tick toward upright; 0 leaves the rotation alone.
    double stabilize = 0.0;
    /// Newtons of lift; -1 until initialised.
    double power = -1.0;

  private:
    void straighten(platform::PhysicsBodyComponent& body) const;

    platform::SiblingLink<platform::PhysicsBodyComponent> _body{"Spatial"};
};

}  // namespace velmorra
