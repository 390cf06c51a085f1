/*
 * Fills the inherited engine state with the head's stats and finds its flames inside the head's
 * art; burning, thrust and shutdown stay with the base class. Stats are set at construction, while
 * the flames are collected separately by initFlameImages.
 */
#include "game/components/forRocket/HeadEngineComponent.h"

#include "game/builders/RocketBuilder.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "platform/core/Numbers.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

namespace {
/// The base of the percent rules: a total t gives 100 / (100 + t).
constexpr double kPercent = 100.0;
constexpr double kSpaceShare = 0.5;
/// The head engine's smoke starts at the tips of its flames.
constexpr double kFlameTip = 1.0;
}  // namespace

HeadEngineComponent::HeadEngineComponent() : EngineComponent(NoStats{}) {
    // While the base constructor runs, a virtual call can't reach this class's override, so the
    // stats are set here, once the base is built.
    initStats();
}

void HeadEngineComponent::initStats() {
    const PartsManager& parts = *PartsManager::instance();
    _maxFuel = platform::toInt32(parts.getStatValue(PartStats::H_FUEL, 0.0));
    _fuelCost = 1.0;
    // A share of 0.8 gives 0.4 units per tick in space.
    _spaceCost = kSpaceShare * parts.getStatValue(PartStats::SOLAR, 1.0);
    _power = parts.getStatValue(PartStats::H_POWER, 0.0);
    // Starts with a full tank, so it has to follow the assignment of _maxFuel.
    _fuel = _maxFuel;
    _shock_resist = parts.getStatValue(PartStats::SHOCK_RESIST, 1.0);
    _fuelCostBuffCount = 0;
    // This is the saving, not the reduced cost: a total of 25 gives 1 - 100 / 125 = 0.2, and a
    // total of 0 gives no saving.
    _fuelCostBuff =
        _fuelCost - kPercent / (kPercent / _fuelCost + parts.getStatValue(PartStats::SPEED_UP_FC, 0.0));
}

void HeadEngineComponent::initFlameImages() {
    makeLoopSound();
    // collectFlames appends, so without this a repeated call would list flames twice.
    _flames.clear();
    const auto& head = RocketBuilder::state().headImg;
    const auto holder = head ? head->child<platform::MovieClip>("engineHolder") : nullptr;
    const auto engine = holder ? holder->child<platform::MovieClip>("engine") : nullptr;
    if (engine) {
        // Offsets are taken into the head's parent, the container this call treats as the body's
        // frame. The head can't be null here, since the engine clip was found through it.
        collectFlames(*engine, head->parent(), "headFire", kFlameTip);
    }
    if (_flames.empty()) {
        Zylo::log("WARNING: fire not found in head engine");
    }
    particlesOff();
}

}  // namespace velmorra
