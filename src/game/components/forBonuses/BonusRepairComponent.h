#pragma once

#include <cstdint>

#include "game/components/forBonuses/BonusComponent.h"

namespace velmorra {

/// Hit points, up to the rocket's maximum.
class BonusRepairComponent final : public BonusComponent {
  public:
    explicit BonusRepairComponent(std::int32_t power) : _power(power) {}

    std::int32_t power() const { return _power; }

  protected:
    void activate() override;

    std::int32_t _power;
};

}  // namespace velmorra
