/*
 * Subscribes to its entity's collision events for as long as it is attached, and filters them down
 * to contacts that involve a named shape.
 */
#include "game/components/gameHelpers/hints/PickupIngHelpComponent.h"

#include "platform/entity/Entity.h"
#include "platform/physics/CollisionEvent.h"

namespace velmorra {

// Subscribing needs shared_from_this(), so the component must be owned by a shared pointer; that
// rules out doing this in the constructor.
void PickupIngHelpComponent::onAdd() {
    if (const auto owner = entity()) {
        owner->addListener(platform::CollisionEvent::COLLISION,
                           std::static_pointer_cast<PickupIngHelpComponent>(shared_from_this()),
                           &PickupIngHelpComponent::onCollision);
    }
}

void PickupIngHelpComponent::onRemove() {
    if (const auto owner = entity()) {
        owner->removeListener(platform::CollisionEvent::COLLISION, this,
                              &PickupIngHelpComponent::onCollision);
    }
}

void PickupIngHelpComponent::onCollision(const platform::EntityEvent& event) {
    const auto* collision = dynamic_cast<const platform::CollisionEvent*>(&event);
    // The cast gives null for any other event type, and contacts without a named shape are
    // ignored. Each matching contact calls the hook again, as nothing here remembers an earlier
    // one.
    if (collision && collision->contact.namedShape()) {
        setHelpShown();
    }
}

}  // namespace velmorra
