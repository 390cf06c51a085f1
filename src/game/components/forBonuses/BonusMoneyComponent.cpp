/*
 * Pays a money pick-up to the flight's display component and reports it to the statistics, even
 * when no display is found.
 */
#include "game/components/forBonuses/BonusMoneyComponent.h"

#include "game/components/gui/UIComponent.h"
#include "info/GameStatistic.h"
#include "platform/entity/EntityRegistry.h"

namespace velmorra {

void BonusMoneyComponent::activate() {
    if (const auto ui = platform::lookup<UIComponent>("game", "ui")) {
        ui->addMoney(_power);
    }
    // Sends the amount itself; the two counters below send the default 1.
    count(GameStatistic::MONEY_FOR_PICKUPS, _power);
    count(GameStatistic::MONEY_GATHERED);
    count(GameStatistic::TOTAL_GATHERED);
    playEffect("BonusMoneySnd");
}

}  // namespace velmorra
