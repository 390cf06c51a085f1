/*
 * Each tick turns the rocket's height into a share of the full pull and applies it as a downward
 * force. While the physics world is locked the force is handed to the process manager to be
 * applied later, with the share already worked out.
 */
#include "game/components/forRocket/GravitationRocketComponent.h"

#include "game/builders/BgBuilder.h"
#include "game/builders/StagingTools.h"
#include "platform/entity/Entity.h"
#include "platform/entity/ProcessManager.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace velmorra {

// The sky's height is read once, so the band stays fixed for this component's life. The top is
// computed from minHeight, which therefore has to stay declared before maxHeight.
GravitationRocketComponent::GravitationRocketComponent()
    : TickedComponent(0.0), minHeight(BgBuilder::instance().getHeight("sky")), maxHeight(minHeight + DELTA) {}

double GravitationRocketComponent::factorAt(double height) const {
    if (height <= minHeight || height >= maxHeight) {
        return 0;
    }
    // With the sky's top at 10000 px, a height of 20000 gives 1 - 10000 / 40000 = 0.75.
    return 1 - (height - minHeight) / DELTA;
}

void GravitationRocketComponent::applyGravity(platform::PhysicsBodyComponent& body, double k) {
    // The force is scaled by mass so that the acceleration is PULL times k for a light or a heavy
    // rocket alike.
    body.applyForceToCenter({0.0, PULL * k * body.mass()});
}

void GravitationRocketComponent::onTick(double /*tickSeconds*/) {
    const auto body = _rocket.get();
    if (!body) {
        return;
    }
    // World y grows downward, so height is its negative.
    const double k = factorAt(-body->position().y);
    if (k == 0) {
        return;
    }
    if (!StagingTools::worldLocked()) {
        applyGravity(*body, k);
        return;
    }
    auto self = std::static_pointer_cast<GravitationRocketComponent>(shared_from_this());
    // Held weakly so that the scheduled call doesn't keep the body component alive.
    std::weak_ptr<platform::PhysicsBodyComponent> target = body;
    platform::ProcessManager::instance().schedule(self, 0.0,
                                                  [target, k](GravitationRocketComponent& gravity) {
                                                      const auto later = target.lock();
                                                      // By the time this runs, the component may have left
                                                      // its entity or the rocket may have lost its body;
                                                      // the pull is then dropped.
                                                      if (gravity.entity() && later && later->body()) {
                                                          applyGravity(*later, k);
                                                      }
                                                  });
}

}  // namespace velmorra
