/*
 * Connects an entity's collision events to a virtual handler. onAdd() subscribes dispatch(), which
 * narrows the event type and calls onCollision(), and onRemove() unsubscribes it. The static
 * helpers let handlers find the rocket from either side of a contact.
 */
#include "game/components/forRocket/ContactHandlerComponent.h"

#include "platform/entity/Entity.h"
#include "platform/physics/CollisionEvent.h"

namespace velmorra {

namespace {

constexpr const char* kRocket = "Rocket";

std::shared_ptr<platform::Entity> rocketOwner(const std::shared_ptr<platform::PhysicsBodyComponent>& body) {
    // A missing body, a body without an entity and an entity of another name all give null.
    auto owner = body ? body->entity() : nullptr;
    return owner && owner->name() == kRocket ? owner : nullptr;
}

}  // namespace

// A subclass that overrides this or onRemove() must call the base version, or its subscription is
// lost or left behind.
void ContactHandlerComponent::onAdd() {
    if (const auto owner = entity()) {
        owner->addListener(platform::CollisionEvent::COLLISION,
                           std::static_pointer_cast<ContactHandlerComponent>(shared_from_this()),
                           &ContactHandlerComponent::dispatch);
    }
}

void ContactHandlerComponent::onRemove() {
    if (const auto owner = entity()) {
        owner->removeListener(platform::CollisionEvent::COLLISION, this, &ContactHandlerComponent::dispatch);
    }
}

void ContactHandlerComponent::dispatch(const platform::EntityEvent& event) {
    if (const auto* collision = dynamic_cast<const platform::CollisionEvent*>(&event)) {
        onCollision(*collision);
    }
}

std::string ContactHandlerComponent::hitPart(const platform::CollisionEvent& event) {
    // A contact without a named shape gives an empty string, which callers can test instead of a
    // null pointer.
    const platform::INamed* named = event.contact.namedShape();
    return named ? named->name() : std::string();
}

std::shared_ptr<platform::Entity> ContactHandlerComponent::rocketIn(const platform::CollisionEvent& event) {
    if (auto rocket = rocketOwner(event.collidee)) {
        return rocket;
    }
    return rocketOwner(event.collider);
}

}  // namespace velmorra
