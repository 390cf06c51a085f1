/*
 * Pays a fuel pick-up in two independent parts: the engine takes the full power, and the boosters
 * take a share of it set by the parts.
 */
#include "game/components/forBonuses/BonusFuelComponent.h"

#include "game/components/forRocket/BoosterComponent.h"
#include "game/components/forRocket/EngineComponent.h"
#include "info/GameStatistic.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "platform/entity/EntityRegistry.h"

namespace velmorra {

void BonusFuelComponent::activate() {
    playEffect("BonusFuelSnd");
    // The statistics count the pick-up only when an engine takes the fuel.
    if (const auto engine = platform::lookup<EngineComponent>("Rocket", "Engine")) {
        engine->setFuel(engine->fuel() + _power);
        count(GameStatistic::FUEL_GATHERED);
        count(GameStatistic::TOTAL_GATHERED);
    }
    // Booster fuel per unit of pick-up power; the boosters fill even when no engine is left.
    const auto parts = PartsManager::instance();
    const double share = parts ? parts->getStat(PartStats::BOOST_REFUEL) : 0.0;
    if (share == 0.0) {
        return;
    }
    // With a power of 40 and a share of 0.5, the boosters gain 20.
    if (const auto boosters = platform::lookup<BoosterComponent>("Rocket", "Boosters")) {
        boosters->setFuel(boosters->fuel() + _power * share);
    }
}

}  // namespace velmorra
