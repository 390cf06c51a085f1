/*
 * Compares the rocket's position with a box around the gate on each tick and fires once when it is
 * inside. The boost's length is fixed at construction, while the rocket's buffs are looked up only
 * when the gate fires. The activation flag then ends the check for good, though the component
 * stays on its entity.
 */
#include "game/components/forObjects/SpeedUpComponent.h"

#include <memory>

#include "game/components/forObjects/OffClip.h"
#include "game/components/forObjects/WorldLinks.h"
#include "game/components/forObjects/WorldPlaces.h"
#include "game/components/forRocket/BuffData.h"
#include "game/components/forRocket/BuffsComponent.h"
#include "info/GameStatistic.h"
#include "info/parts/PartStats.h"
#include "platform/core/Numbers.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace velmorra {

namespace {

/// px: the trigger box starts this far below the gate's centre.
constexpr double kBoxBottom = 40;
/// The short kick on entering: newtons and ticks.
constexpr double kKickPower = 30;
constexpr std::int32_t kKickTicks = 30;

}  // namespace

// A stat of 50 gives 600 * 1.5 = 900 ticks; a change of parts after construction does not alter
// this gate.
SpeedUpComponent::SpeedUpComponent()
    : _time(platform::toInt32(TIME * (1 + WorldLinks::partStat(PartStats::SPEED_UP) / 100))) {}

void SpeedUpComponent::onTick(double) {
    const auto owner = entity();
    const auto rocket = WorldPlaces::rocket();
    const auto gate = owner ? WorldPlaces::of(*owner) : std::nullopt;
    if (_wasActivated || !rocket || !gate) {
        return;
    }
    // Measured from the box's bottom edge, so y runs from -180 to 0: a rocket at the gate's centre
    // has d = (0, -40) and is inside, one 140 px above it has d.y = -180 and is just outside.
    const platform::Point d = rocket->position() - *gate - platform::Point{0, kBoxBottom};
    if (d.x > -WIDTH && d.x < WIDTH && d.y > -HEIGHT && d.y < 0) {
        fire();
    }
}

// Relies on onTick() having found the owner, which is used here without a check.
void SpeedUpComponent::fire() {
    const auto owner = entity();
    WorldLinks::count(GameStatistic::SPEED_GATES);
    _wasActivated = true;
    playOff(*owner, "Render", shared_from_this());
    // Without a buffs component the gate is still counted and spent, but it gives no boost and
    // keeps its "snd" component.
    if (auto buffs = platform::lookup<BuffsComponent>("Rocket", "buffs")) {
        WorldLinks::playEffect("SpeedUpSnd");
        owner->removeComponent("snd");
        buffs->addBuff(std::make_shared<BuffData>(_power, _time, BuffData::VSPEED_BUFF));
        buffs->addBuff(std::make_shared<BuffData>(kKickPower, kKickTicks, BuffData::VSPEED_BUFF));
    }
}

}  // namespace velmorra
