#include "game/components/forObjects/UFOHitOnceComponent.h"

#include "game/components/forObjects/WorldLinks.h"
#include "game/components/gui/UIComponent.h"
#include "info/GameStatistic.h"
#include "info/parts/PartStats.h"
#include "platform/entity/EntityRegistry.h"

namespace velmorra {

void UFOHitOnceComponent::act() {
    // Read now, not at the flight's start: the money follows the parts as they are at the hit.
    WorldLinks::count(GameStatistic::MONEY_FOR_MISC, WorldLinks::partStat(PartStats::UFO_REWARD));
    if (auto ui = platform::lookup<UIComponent>("game", "ui")) {
        ui->addMoney(reward);
    }
    WorldLinks::playEffect("BonusMoneySnd");
}

}  // namespace velmorra
