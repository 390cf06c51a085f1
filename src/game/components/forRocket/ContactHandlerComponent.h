#pragma once

#include <memory>
#include <string>

#include "platform/entity/Component.h"

namespace platform {
class CollisionEvent;
class Entity;
class EntityEvent;
}  // namespace platform

namespace velmorra {

/// A component of something the rocket can run into, that hears the collision events of its own
/// entity from registration to removal: one event per new contact point, inside the physics step.
/// It also gives the two ways a handler tells that the rocket took part.
class ContactHandlerComponent : public platform::Component {
  protected:
    void onAdd() override;
    void onRemove() override;
    virtual void onCollision(const platform::CollisionEvent& event) = 0;

    /// The part name of the rocket shape in the contact ("head", "finL", ...), or empty when neither
    /// shape is one of the rocket's.
    static std::string hitPart(const platform::CollisionEvent& event);
    /// The entity "Rocket" when it owns either body of the contact (the second one first), else null.
    static std::shared_ptr<platform::Entity> rocketIn(const platform::CollisionEvent& event);

  private:
    void dispatch(const platform::EntityEvent& event);
};

}  // namespace velmorra
