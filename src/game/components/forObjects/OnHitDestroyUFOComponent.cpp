/*
 * Counts a destroyed UFO, sets off an explosion at its body's position and queues the owner for
 * removal by name; the count is sent even when there is no body to place the explosion.
 */
#include "game/components/forObjects/OnHitDestroyUFOComponent.h"

#include "game/components/forObjects/WorldLinks.h"
#include "game/components/gameHelpers/EntityDestroyerComponent.h"
#include "info/GameStatistic.h"
#include "platform/entity/Entity.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace velmorra {

void OnHitDestroyUFOComponent::act() {
    WorldLinks::count(GameStatistic::UFO_DESTR);
    if (auto body = sibling<platform::PhysicsBodyComponent>("Spatial")) {
        WorldLinks::explodeAt(body->position());
    }
    if (const auto owner = entity()) {
        EntityDestroyerComponent::queue(owner->name());
    }
}

}  // namespace velmorra
