#pragma once

#include <cstdint>

#include "platform/entity/Component.h"
#include "platform/entity/ComponentLink.h"

namespace platform {
class PhysicsBodyComponent;
}

namespace velmorra {

/// "gravity" on "Rocket" while the flight is in space, where the world pulls nothing: the Earth's pull
/// in the lowest 40000 px of space, 5 m/s² at the sky's top fading to nothing at the band's top, so
/// that a rocket out of thrust falls back into the sky. A new one comes with each entry into space.
class GravitationRocketComponent : public platform::TickedComponent {
  public:
    /// Height of the band of pull, px.
    static constexpr std::int32_t DELTA = 40000;
    /// The pull at the band's bottom, m/s².
    static constexpr double PULL = 5;

    GravitationRocketComponent();

    void onTick(double tickSeconds) override;

    /// Pulls `body` down with `k` times the full pull, whatever its mass.
    static void applyGravity(platform::PhysicsBodyComponent& body, double k);
    /// The share of the full pull at a height of -y px: 0 outside the band.
    double factorAt(double height) const;

    /// Bottom and top of the band, px of height: the sky's top when made, and DELTA above it.
    std::int32_t minHeight;
    std::int32_t maxHeight;

  private:
    platform::ComponentLink<platform::PhysicsBodyComponent> _rocket{"Rocket", "Spatial"};
};

}  // namespace velmorra
