#pragma once

#include <cstdint>

#include "game/components/forObjects/OnceOnHitComponent.h"

namespace velmorra {

/// "bonus" on a speed-race marker: the first rocket contact speeds the engine up or slows it down for
/// a while and tells the race which marker was taken.
class SpeedRaceBonusComponent final : public OnceOnHitComponent {
  public:
    static constexpr std::int32_t SPEED_UP = 0;
    static constexpr std::int32_t SPEED_DOWN = 1;

    /// SPEED_UP or SPEED_DOWN; any other code gives nothing.
    std::int32_t type = SPEED_UP;

  protected:
    void act() override;
};

}  // namespace velmorra
