/*
 * Wraps each contact report in one event carrying both body components and sends that same event
 * to their entities in turn.
 */
#include "platform/physics/CollisionEventRelay.h"

#include <memory>

#include "platform/entity/Entity.h"
#include "platform/physics/CollisionEvent.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace platform {

namespace {

// Null when there is no shape, no owner, or an owner that is not a physics body component.
std::shared_ptr<PhysicsBodyComponent> componentOf(const PhysShape* shape) {
    return shape != nullptr ? std::dynamic_pointer_cast<PhysicsBodyComponent>(shape->owner()) : nullptr;
}

void sendToBoth(const CollisionEvent& event) {
    // Each send may remove the other component or destroy its entity; the event holds both alive.
    for (const auto& side : {event.collider, event.collidee}) {
        if (side == nullptr) {
            continue;
        }
        // The entity is looked up at each side's turn, so the second lookup sees what handlers of
        // the first send changed.
        if (const auto entity = side->entity()) {
            entity->send(event);
        }
    }
}

}  // namespace

void CollisionEventRelay::contactAdded(const ContactPoint& contact) {
    sendToBoth(CollisionEvent(CollisionEvent::COLLISION, componentOf(contact.shapeA),
                              componentOf(contact.shapeB), contact));
}

void CollisionEventRelay::contactEnded(PhysShape& shapeA, PhysShape& shapeB) {
    // Only the two shapes are filled in; everything else keeps the defaults of ContactPoint.
    ContactPoint contact;
    contact.shapeA = &shapeA;
    contact.shapeB = &shapeB;
    sendToBoth(CollisionEvent(CollisionEvent::COLLISION_STOPPED, componentOf(&shapeA), componentOf(&shapeB),
                              contact));
}

}  // namespace platform
