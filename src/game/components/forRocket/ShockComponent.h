#pragma once

#include <cstdint>

#include "game/components/forRocket/ContactHandlerComponent.h"

namespace velmorra {

/// An electric obstacle ("Shock"): touching it costs `power` × the engine's shock resistance hit
/// points and shuts the engine down for as many ticks. Nothing happens before the rocket has an engine.
class ShockComponent final : public ContactHandlerComponent {
  public:
    explicit ShockComponent(std::int32_t shockPower = 0) : power(shockPower) {}

    /// Ticks of shutdown and hit points.
    std::int32_t power;

  protected:
    void onCollision(const platform::CollisionEvent& event) override;
};

}  // namespace velmorra
