/*
 * Adds an amount to the engine's power and later subtracts it again from that same engine, held
 * weakly.
 */
#include "game/components/forRocket/BuffData.h"

#include <utility>

#include "game/components/forRocket/EngineComponent.h"
#include "platform/entity/EntityRegistry.h"

namespace velmorra {

BuffData::BuffData(double power_, std::int32_t count_, std::string type_)
    : power(power_), count(count_), type(std::move(type_)) {}

void BuffData::applyBuff() {
    const auto engine = platform::lookup<EngineComponent>("Rocket", "Engine");
    if (!engine) {
        return;
    }
    _engine = engine;
    engine->setPower(engine->power() + power);
    if (type == VSPEED_BUFF) {
        engine->changeFuelBuffCount(1);
    }
}

void BuffData::removeBuff() {
    const auto engine = _engine.lock();
    if (!engine) {
        return;
    }
    // Forgetting the engine makes a second call do nothing.
    _engine.reset();
    // Subtracting, not restoring a saved value, lets overlapping buffs end in any order. The field
    // power must not change in between.
    engine->setPower(engine->power() - power);
    if (type == VSPEED_BUFF) {
        engine->changeFuelBuffCount(-1);
    }
}

}  // namespace velmorra
