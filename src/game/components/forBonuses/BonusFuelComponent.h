#pragma once

#include <cstdint>

#include "game/components/forBonuses/BonusComponent.h"

namespace velmorra {

/// Fuel for whichever engine the rocket runs now, and for its boosters when its parts let them share it.
class BonusFuelComponent final : public BonusComponent {
  public:
    explicit BonusFuelComponent(std::int32_t power) : _power(power) {}

    std::int32_t power() const { return _power; }

  protected:
    void activate() override;

    std::int32_t _power;
};

}  // namespace velmorra
