#pragma once

#include <cstdint>

#include "game/components/forObjects/OnceOnHitComponent.h"

namespace velmorra {

/// "ufoRew" on a UFO while the rocket's parts pay for UFO hits: the first rocket contact adds the
/// parts' "ufo_rew" total to the flight's miscellaneous money.
class UFOHitOnceComponent final : public OnceOnHitComponent {
  public:
    explicit UFOHitOnceComponent(std::int32_t rewardAmount) : reward(rewardAmount) {}

    /// The whole-number reward fixed at the flight's start; only the display hears it.
    std::int32_t reward;

  protected:
    void act() override;
};

}  // namespace velmorra
