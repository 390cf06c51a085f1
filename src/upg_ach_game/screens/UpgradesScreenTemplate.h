#pragma once

#include <cstdint>
#include <memory>

#include "upg_ach_game/screens/BasicScreen.h"

namespace velmorra {

class AchMessenger;

/// The upgrades screen: binds the upgrades to its window while current, shows the balance on the seven
/// digit clips `resuorseStr.ms0` (units) to `ms6` (millions), shows achievement messages in
/// `achMessengerHolder` when the window has one, and saves the profile when left.
class UpgradesScreenTemplate : public BasicScreen {
  public:
    /// How many digits the balance display has.
    static constexpr int kMoneyDigits = 7;

    /// Makes the window (`UpgradesWindow`).
    UpgradesScreenTemplate();

    void onShow() override;
    void onHide() override;
    void onTick(double tickSeconds) override;

    /// Refreshes the money display; the upgrades call it back after each purchase.
    virtual void onBuy();
    /// Shows `value` on the digit clips: its last seven digits, leading zeros as 0.
    void showMoneySh(std::int32_t value);

  protected:
    std::shared_ptr<AchMessenger> _messenger;
};

}  // namespace velmorra
