/*
 * Keeps one physics world for the run and steps it from the manager's tick. The first registration
 * builds the world from the manager's settings; a later one finds it and replaces only its contact
 * filter and listener. Making and destroying bodies depends on the world's lock: while it is held,
 * the work goes to the process manager and the lock is tested again when the task runs. Removal
 * empties the world, but the run keeps it for the next manager.
 */
#include "game/components/misc/PhysicsManagerComponent.h"

#include <stdexcept>

#include "platform/core/Run.h"
#include "platform/entity/ProcessManager.h"
#include "platform/physics/CollisionEventRelay.h"

namespace velmorra {

namespace {

void destroyAllBodies(platform::PhysicsWorld& world);

/// The run's one world; it outlives every manager. Its owners hear of their bodies' end before it goes.
struct RunWorld {
    std::shared_ptr<platform::PhysicsWorld> world;
    RunWorld() = default;
    RunWorld(const RunWorld&) = delete;
    RunWorld& operator=(const RunWorld&) = delete;
    // Owners are told while the world still exists: the pointer member is released only after this
    // body has run.
    ~RunWorld() {
        if (world != nullptr) {
            destroyAllBodies(*world);
        }
    }
};

RunWorld& runWorld() {
    return platform::Run::current().single<RunWorld>();
}

/// Retried at the start of each tick while the world is locked.
void emptyWorld(platform::PhysicsWorld& world) {
    if (world.locked()) {
        platform::ProcessManager::instance().schedule(runWorld().world, 0.0, emptyWorld);
        return;
    }
    destroyAllBodies(world);
}

/// Destroys every body, telling each owner first.
void destroyAllBodies(platform::PhysicsWorld& world) {
    platform::PhysBody* body = world.firstBody();
    while (body != nullptr) {
        // Read before the destroy, since the body cannot be asked for its neighbour afterwards.
        platform::PhysBody* next = body->next();
        if (const auto owner = body->owner()) {
            owner->bodyLost();
        }
        world.destroyBody(body);
        body = next;
    }
}

void destroyWhenUnlocked(platform::PhysicsWorld& world, platform::PhysBody* body) {
    if (world.locked()) {
        // The task calls this same function, so a world that is locked again by then only
        // postpones the destroy once more.
        platform::ProcessManager::instance().schedule(
            runWorld().world, 0.0, [body](platform::PhysicsWorld& w) { destroyWhenUnlocked(w, body); });
        return;
    }
    // A body the world emptied meanwhile is no longer its own; destroyBody then refuses.
    world.destroyBody(body);
}

}  // namespace

platform::PhysicsWorld* PhysicsManagerComponent::world() const {
    // Looked up, not made: a component may ask while the run is being torn down.
    const RunWorld* slot = platform::Run::current().find<RunWorld>();
    return slot != nullptr ? slot->world.get() : nullptr;
}

void PhysicsManagerComponent::setAllowSleep(bool allow) {
    // The sleep flag and the bounds are read only while onAdd builds the world, so a change after
    // that could not reach it.
    if (world() != nullptr) {
        warn(LOCKED_SETTING_WARNING);
        return;
    }
    _allowSleep = allow;
}

void PhysicsManagerComponent::setWorldBounds(const platform::Rect& bounds) {
    if (world() != nullptr) {
        warn(LOCKED_SETTING_WARNING);
        return;
    }
    _worldBounds = bounds;
}

void PhysicsManagerComponent::setGravity(platform::Point gravity) {
    // Kept even when there is no world yet, because onAdd hands it to the world it makes.
    _gravity = gravity;
    if (auto* w = world()) {
        w->setGravity(gravity);
    }
}

// On an unlocked world `made` runs before add returns; on a locked one it runs later, from the
// scheduled task. Callers must therefore take the body from `made` and not expect it to exist
// right after the call.
void PhysicsManagerComponent::add(const platform::PhysBodyDef& def,
                                  const std::shared_ptr<platform::BodyOwner>& context,
                                  std::function<void(platform::PhysBody&)> made) {
    platform::PhysicsWorld* w = world();
    if (w == nullptr) {
        throw std::logic_error("World not initialized.");
    }
    if (w->locked()) {
        // The task holds manager and asker weakly, so waiting does not keep either alive. If one
        // of them has gone when it runs, no body is made and `made` is not called.
        std::weak_ptr<PhysicsManagerComponent> manager =
            std::static_pointer_cast<PhysicsManagerComponent>(shared_from_this());
        std::weak_ptr<platform::BodyOwner> asker = context;
        platform::ProcessManager::instance().schedule(context, 0.0,
                                                      [manager, asker, def, made](platform::BodyOwner&) {
                                                          const auto alive = manager.lock();
                                                          const auto stillAsking = asker.lock();
                                                          if (alive != nullptr && stillAsking != nullptr) {
                                                              alive->add(def, stillAsking, made);
                                                          }
                                                      });
        return;
    }
    platform::PhysBody* body = w->createBody(def);
    if (made) {
        made(*body);
    }
}

void PhysicsManagerComponent::remove(platform::PhysBody* body) {
    if (auto* w = world()) {
        destroyWhenUnlocked(*w, body);
    }
}

void PhysicsManagerComponent::onTick(double tickSeconds) {
    if (auto* w = world()) {
        w->step(tickSeconds, ITERATIONS);
    }
}

void PhysicsManagerComponent::onAdd() {
    RunWorld& slot = runWorld();
    if (slot.world == nullptr) {
        // The bounds are in pixels and the world wants metres: with the default scale of 30, x
        // -500000 becomes about -16667 and the width 1000000 about 33333. A scale set later does
        // not resize the box.
        const platform::Rect box{_worldBounds.x / _scale, _worldBounds.y / _scale,
                                 _worldBounds.width / _scale, _worldBounds.height / _scale};
        slot.world = std::make_shared<platform::PhysicsWorld>(box, _gravity, _allowSleep);
    }
    // Done at every registration, not just the first, so a reused world also starts with a new
    // filter and relay.
    slot.world->setContactFilter(std::make_shared<platform::ContactFilter>());
    slot.world->setContactListener(std::make_shared<platform::CollisionEventRelay>());
}

void PhysicsManagerComponent::onRemove() {
    if (auto& w = runWorld().world) {
        emptyWorld(*w);
    }
}

void PhysicsManagerComponent::warn(const std::string& message) const {
    if (_log) {
        _log(message);
    }
}

}  // namespace velmorra
