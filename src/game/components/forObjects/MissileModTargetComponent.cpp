/*
 * Reports "reached" to the selected challenge, sets off an explosion at the body's position and
 * queues the owner for destruction by name; without a body only the explosion is skipped.
 */
#include "game/components/forObjects/MissileModTargetComponent.h"

#include "game/components/forObjects/WorldLinks.h"
#include "game/components/gameHelpers/EntityDestroyerComponent.h"
#include "platform/entity/Entity.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace velmorra {

void MissileModTargetComponent::act() {
    WorldLinks::submitToChallenge("reached");
    if (auto body = sibling<platform::PhysicsBodyComponent>("Spatial")) {
        WorldLinks::explodeAt(body->position());
    }
    if (const auto owner = entity()) {
        EntityDestroyerComponent::queue(owner->name());
    }
}

}  // namespace velmorra
