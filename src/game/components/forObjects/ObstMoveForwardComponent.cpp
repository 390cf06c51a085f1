/*
 * Adds a velocity step along the body's current rotation on each tick: at 90 degrees and speed 2
 * the step is about (0, 2).
 */
#include "game/components/forObjects/ObstMoveForwardComponent.h"

#include <cmath>

#include "platform/physics/PhysicsBodyComponent.h"
#include "settings/Tools.h"

namespace velmorra {

void ObstMoveForwardComponent::onTick(double) {
    if (auto body = _body.get(*this)) {
        const double r = body->rotation() * Tools::TO_RADIANS;
        body->setLinearVelocity(body->linearVelocity() +
                                platform::Point{_speed * std::cos(r), _speed * std::sin(r)});
    }
}

}  // namespace velmorra
