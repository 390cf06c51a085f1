/*
 * Pays a repair pick-up by adding hit points to the rocket, then has the display update its
 * health.
 */
#include "game/components/forBonuses/BonusRepairComponent.h"

#include "game/components/forRocket/HPComponent.h"
#include "game/components/gui/UIComponent.h"
#include "info/GameStatistic.h"
#include "platform/entity/EntityRegistry.h"

namespace velmorra {

void BonusRepairComponent::activate() {
    playEffect("RepairSnd");
    if (const auto hp = platform::lookup<HPComponent>("Rocket", "HP")) {
        hp->addHP(_power);
        count(GameStatistic::REPAIR_GATHERED);
        count(GameStatistic::TOTAL_GATHERED);
    }
    // Comes after addHP so that the update follows the change; it runs even without an "HP"
    // component.
    if (const auto ui = platform::lookup<UIComponent>("game", "ui")) {
        ui->updateRocketHealth();
    }
}

}  // namespace velmorra
