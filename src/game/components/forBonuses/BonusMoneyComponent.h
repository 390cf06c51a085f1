#pragma once

#include <cstdint>

#include "game/components/forBonuses/BonusComponent.h"

namespace velmorra {

/// Flight money, paid into the flight's pick-up earnings; the display's call shows nothing.
class BonusMoneyComponent final : public BonusComponent {
  public:
    explicit BonusMoneyComponent(std::int32_t power) : _power(power) {}

    std::int32_t power() const { return _power; }

  protected:
    void activate() override;

    std::int32_t _power;
};

}  // namespace velmorra
