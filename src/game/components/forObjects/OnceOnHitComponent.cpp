/*
 * Passes over collisions with an empty hit part; the first other one runs act() and then removes
 * the component.
 */
#include "game/components/forObjects/OnceOnHitComponent.h"

#include "platform/entity/Entity.h"

namespace velmorra {

void OnceOnHitComponent::onCollision(const platform::CollisionEvent& event) {
    if (hitPart(event).empty()) {
        return;
    }
    act();
    if (const auto owner = entity()) {
        owner->removeComponent(*this);
    }
}

}  // namespace velmorra
