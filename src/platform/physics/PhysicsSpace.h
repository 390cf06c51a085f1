#pragma once

#include <functional>
#include <memory>

#include "platform/physics/BodyOwner.h"
#include "platform/physics/PhysBody.h"
#include "platform/physics/PhysBodyDef.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

/// What a physics body component needs of the manager of its world.
class PhysicsSpace {
  public:
    virtual ~PhysicsSpace() = default;

    /// The world, or null before it is made.
    virtual PhysicsWorld* world() const = 0;
    /// Pixels per metre.
    virtual double scale() const = 0;
    /// Makes a body and hands it to `made`. While the world is locked this happens at the start of the
    /// next tick instead, and not at all if `context` is gone by then.
    virtual void add(const PhysBodyDef& def, const std::shared_ptr<BodyOwner>& context,
                     std::function<void(PhysBody&)> made) = 0;
    /// Destroys a body, at the start of the next tick while the world is locked.
    virtual void remove(PhysBody* body) = 0;

    bool locked() const {
        const PhysicsWorld* w = world();
        return w != nullptr && w->locked();
    }
};

}  // namespace platform
