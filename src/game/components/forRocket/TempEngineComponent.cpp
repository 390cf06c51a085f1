/*
 * Sets up an engine from fixed fuel numbers and two parts totals, giving it a loop sound but an
 * empty flame list.
 */
#include "game/components/forRocket/TempEngineComponent.h"

#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"

namespace velmorra {

namespace {
constexpr double kSpaceCost = 0.5;
}  // namespace

TempEngineComponent::TempEngineComponent() : EngineComponent(NoStats{}) {
    // Inside a constructor this virtual call runs this class's version, even when a derived class
    // overrides it.
    initStats();
}

void TempEngineComponent::initStats() {
    const PartsManager& parts = *PartsManager::instance();
    _maxFuel = TANK;
    _fuelCost = 1.0;
    _spaceCost = kSpaceCost;
    // A head power of 200 gives 300; without the stat the power is 0.
    _power = POWER_SHARE * parts.getStatValue(PartStats::H_POWER, 0.0);
    _fuel = _maxFuel;
    _shock_resist = parts.getStatValue(PartStats::SHOCK_RESIST, 0.0);
    _fuelCostBuffCount = 0;
    _fuelCostBuff = 0.0;
}

void TempEngineComponent::initFlameImages() {
    makeLoopSound();
    _flames.clear();
}

}  // namespace velmorra
