/*
 * Turns contact speed into damage, first to the rocket's hit points and then to the part that was
 * hit.
 */
#include "game/components/forRocket/DamaginComponent.h"

#include <cmath>
#include <string>

#include "game/builders/RocketDamage.h"
#include "game/components/forRocket/HPComponent.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/CollisionEvent.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

void DamaginComponent::onCollision(const platform::CollisionEvent& event) {
    const std::string part = hitPart(event);
    if (part.empty()) {
        return;
    }
    SoundManager::instance().add("HitSnd", SoundManager::SFX);
    // A modifier of 0 still makes the hit sound but does no damage.
    if (damageMod == 0.0) {
        return;
    }
    const platform::Point v = event.contact.relativeVelocity;
    // A relative velocity of (3, 4) has length 5, so a modifier of 0.2 gives 1 point of damage.
    const double damage = std::hypot(v.x, v.y) * damageMod;
    if (damage < MIN_DAMAGE) {
        return;
    }
    RocketInfo::statistic().sendVar(GameStatistic::HIT, 1);
    if (const auto hp = platform::lookup<HPComponent>("Rocket", "HP")) {
        hp->applyDamage(damage, HPComponent::SOURCE_OBSTACLE);
    }
    // Runs even if the rocket has no health component.
    RocketDamage::damagePart(part, damage);
}

}  // namespace velmorra
