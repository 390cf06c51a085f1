/*
 * Turns one power number into both damage and an engine shutdown for the rocket in a contact. The
 * resistance factor scales the damage only: power 40 at 0.5 passes 20 as damage but still 40 to
 * the timer. A rocket without "HP" still loses its engine for that time.
 */
#include "game/components/forRocket/ShockComponent.h"

#include "game/components/forRocket/EngineComponent.h"
#include "game/components/forRocket/HPComponent.h"
#include "platform/core/Numbers.h"
#include "platform/entity/Entity.h"
#include "platform/physics/CollisionEvent.h"

namespace velmorra {

void ShockComponent::onCollision(const platform::CollisionEvent& event) {
    const auto rocket = rocketIn(event);
    const auto engine = rocket ? rocket->component<EngineComponent>("Engine") : nullptr;
    if (!engine) {
        return;
    }
    if (const auto hp = rocket->component<HPComponent>("HP")) {
        hp->applyTrueDamage(platform::toInt32(power * engine->shock_resist()));
    }
    engine->turnOffByTimer(power);
}

}  // namespace velmorra
