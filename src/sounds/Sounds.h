#pragma once

#include "upg_ach_game/BaseSounds.h"

namespace velmorra {

/// The game's UI sounds: each call plays its effect once from the start, overlapping any before it.
class Sounds : public BaseSounds {
  public:
    void buttonClick() override;
    void buyClick() override;
    void noMoneyBuyClick() override;
};

}  // namespace velmorra
