/*
 * Works out a constant lift from the body's mass and the world's gravity, then applies it on each
 * tick. initStats() gets the gravity, at once or through a scheduled call, and _initStats() stores
 * the lift in power, which onTick() reads. The same tick also turns the body toward upright when
 * stabilize is positive.
 */
#include "game/components/forObjects/ObstacleEngineComponent.h"

#include <cmath>
#include <memory>

#include "game/components/misc/PhysicsManagerComponent.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ProcessManager.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "settings/Tools.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

namespace {

/// The hover engine's own damping, in place of the factory's.
constexpr double kLinearDamping = 0.1;

}  // namespace

void ObstacleEngineComponent::initStats() {
    const auto manager = platform::lookup<PhysicsManagerComponent>("Physic", "Manager");
    if (!manager) {
        return;
    }
    if (manager->locked()) {
        // The scheduled call holds the manager weakly, so waiting does not keep it alive, and it
        // reads the gravity when it runs.
        auto self = std::static_pointer_cast<ObstacleEngineComponent>(shared_from_this());
        platform::ProcessManager::instance().schedule(self, 0.0,
                                                      [manager = std::weak_ptr(manager)](auto& engine) {
                                                          if (auto world = manager.lock()) {
                                                              engine._initStats(world->gravity());
                                                          }
                                                      });
        return;
    }
    _initStats(manager->gravity());
}

void ObstacleEngineComponent::_initStats(platform::Point gravity) {
    if (!entity()) {
        return;
    }
    const auto body = sibling<platform::PhysicsBodyComponent>("Spatial");
    if (!body) {
        Zylo::log(NO_SPATIAL_ERROR);
        return;
    }
    desiredHeight = body->position().y;
    // A mass of 2 under a gravity of 10 gives 20, applied by onTick() as (0, -20); later changes
    // of mass or gravity do not reach it.
    power = body->mass() * gravity.y;
    body->setLinearDamping(kLinearDamping);
}

void ObstacleEngineComponent::_applyForce(platform::Point force, platform::PhysicsBodyComponent& body) {
    // The body can leave its entity or lose its physics body between the tick that deferred the
    // lift and this call.
    if (body.entity() && body.body()) {
        body.applyForceToCenter(force);
    }
}

void ObstacleEngineComponent::onTick(double) {
    // A body found through the link is on this component's entity, so that entity lives.
    const auto body = _body.get(*this);
    if (!body) {
        // Off its entity the component ends its own ticks; on an entity without a body it goes on
        // ticking and looks again.
        if (!entity()) {
            platform::ProcessManager::instance().removeTicked(this);
        }
        return;
    }
    if (stabilize > 0) {
        straighten(*body);
    }
    const platform::Point lift{0.0, -power};
    // The lift is captured by value, so the deferred call needs nothing from this component.
    if (body->spaceLocked()) {
        platform::ProcessManager::instance().schedule(
            body, 0.0, [lift](platform::PhysicsBodyComponent& later) { _applyForce(lift, later); });
        return;
    }
    // Without a body in the world it takes nothing.
    body->applyForceToCenter(lift);
}

void ObstacleEngineComponent::straighten(platform::PhysicsBodyComponent& body) const {
    const double angle = Tools::modifyAngle(body.rotation());
    if (angle == 0.0) {
        return;
    }
    // A rest no larger than the step snaps to 0 instead of swinging past upright: with stabilize
    // 2, an angle of 5 becomes 3, -5 becomes -3 and 1.5 becomes 0.
    if (std::abs(angle) <= stabilize) {
        body.setRotation(0.0);
    } else {
        body.setRotation(angle < 0 ? angle + stabilize : angle - stabilize);
    }
}

}  // namespace velmorra
