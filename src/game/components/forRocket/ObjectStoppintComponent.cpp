/*
 * On a contact, takes the "hmove" component off the entity of one touching body: the collidee is
 * tried first, and the collider only when the collidee has no entity or no such component.
 */
#include "game/components/forRocket/ObjectStoppintComponent.h"

#include "platform/entity/Entity.h"
#include "platform/physics/CollisionEvent.h"

namespace velmorra {

namespace {

constexpr const char* kDrift = "hmove";

bool stopDrift(const std::shared_ptr<platform::PhysicsBodyComponent>& body) {
    const auto owner = body ? body->entity() : nullptr;
    if (!owner || !owner->hasComponent(kDrift)) {
        return false;
    }
    owner->removeComponent(kDrift);
    return true;
}

}  // namespace

void ObjectStoppintComponent::onCollision(const platform::CollisionEvent& event) {
    if (!stopDrift(event.collidee)) {
        stopDrift(event.collider);
    }
}

}  // namespace velmorra
