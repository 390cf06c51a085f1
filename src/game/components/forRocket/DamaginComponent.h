#pragma once

#include "game/components/forRocket/ContactHandlerComponent.h"

namespace velmorra {

/// Damage from running into an obstacle ("DD"), or into the rocket's own dropped body ("dam" on
/// "spare"): the contact speed in m/s times `damageMod`, less armour for the rocket, in full for the
/// part that was hit.
class DamaginComponent final : public ContactHandlerComponent {
  public:
    /// Hits below this much damage are not counted.
    static constexpr double MIN_DAMAGE = 0.5;

    explicit DamaginComponent(double damageModifier = 1.0) : damageMod(damageModifier) {}

    /// Hit points per m/s of contact speed.
    double damageMod;

  protected:
    void onCollision(const platform::CollisionEvent& event) override;
};

}  // namespace velmorra
