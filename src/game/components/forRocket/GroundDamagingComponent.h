#pragma once

#include "game/components/forRocket/ContactHandlerComponent.h"

namespace velmorra {

/// Impact damage when the rocket comes down on the ground ("damaging" on "Ground") or on the launch
/// pad ("dam" on "Lancher", from the rocket's start). The cost is a fraction of the maximum hit points
/// that grows with the falling speed, less for an upright rocket and for armour. On Mars only a hit
/// that would be lethal costs hit points, and it leaves the rocket 2 of them.
class GroundDamagingComponent final : public ContactHandlerComponent {
  public:
    /// px/s of impact speed per unit of damage fraction; armour points per unit.
    static constexpr double SPEED_PER_FRACTION = 700.0;
    static constexpr double ARMOR_PER_FRACTION = 100.0;
    /// Share of the sideways speed that counts.
    static constexpr double SIDEWAYS_SHARE = 0.2;
    /// Tilts in degrees under which the hit softens, and by how much.
    static constexpr double UPRIGHT_TILT = 5.0;
    static constexpr double UPRIGHT_FACTOR = 0.7;
    static constexpr double SLIGHT_TILT = 15.0;
    static constexpr double SLIGHT_FACTOR = 0.9;
    /// Fractions at or below this cost nothing; those above it cost this much more.
    static constexpr double THRESHOLD = 0.07;
    /// Hit points a lethal landing on Mars leaves.
    static constexpr double MARS_SPARE_HP = 2.0;

  protected:
    void onCollision(const platform::CollisionEvent& event) override;
};

}  // namespace velmorra
