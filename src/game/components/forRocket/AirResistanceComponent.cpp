/*
 * Scales the velocity of the sibling body by one factor per tick, so its speed shrinks while its
 * direction stays the same.
 */
#include "game/components/forRocket/AirResistanceComponent.h"

#include "platform/entity/Entity.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace velmorra {

AirResistanceComponent::AirResistanceComponent(double resist) : TickedComponent(0.0), _resist(resist) {}

void AirResistanceComponent::onTick(double /*tickSeconds*/) {
    const auto body = _body.get(*this);
    if (!body) {
        return;
    }
    const platform::Point v = body->linearVelocity();
    const double s = v.length();
    // At rest the division below would be 0 / 0 and give a NaN velocity.
    if (s == 0.0) {
        return;
    }
    double kept = _resist;
    if (!_inSpace) {
        // 0 climbing straight up, 0.5 sideways, 1 falling straight down (y grows downwards).
        const double t = (v.y + s) / (2.0 * s);
        // With _resist 0.9 in level flight, t is 0.5 and kept is 0.9 + 0.5 * 0.09 = 0.945.
        kept = _resist + t * (FALLING_RESIST - _resist);
    }
    body->setLinearVelocity(v * kept);
}

}  // namespace velmorra
