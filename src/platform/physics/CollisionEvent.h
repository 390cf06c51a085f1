#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/entity/EntityEvent.h"
#include "platform/physics/ContactPoint.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace platform {

/// Sent on the entities of both bodies of a contact: first on that of the first shape, then on that of
/// the second. It is sent from inside the physics step, while the world is locked.
class CollisionEvent final : public EntityEvent {
  public:
    /// A new contact point, or a sensor overlap.
    static constexpr const char* COLLISION = "collision";
    /// Two shapes stopped touching; `contact` has no point then.
    static constexpr const char* COLLISION_STOPPED = "collisionStopped";

    CollisionEvent(std::string type, std::shared_ptr<PhysicsBodyComponent> first,
                   std::shared_ptr<PhysicsBodyComponent> second, const ContactPoint& point)
        : EntityEvent(std::move(type)),
          collider(std::move(first)),
          collidee(std::move(second)),
          contact(point) {}

    /// The body components of the first and of the second shape; either may be null once gone.
    std::shared_ptr<PhysicsBodyComponent> collider;
    std::shared_ptr<PhysicsBodyComponent> collidee;
    /// Engine units: metres and metres per second.
    ContactPoint contact;
};

}  // namespace platform
