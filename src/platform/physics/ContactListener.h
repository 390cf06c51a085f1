#pragma once

#include "platform/physics/ContactPoint.h"

namespace platform {

/// Hears the world's contacts. Called from inside a step, while the world is locked: bodies and
/// shapes cannot be made, destroyed or moved from here.
class ContactListener {
  public:
    virtual ~ContactListener() = default;
    /// Once for every new contact point; once for a sensor overlap.
    virtual void contactAdded(const ContactPoint& contact) = 0;
    /// Two shapes stopped touching during a step. Destroying a body or shape reports nothing.
    virtual void contactEnded(PhysShape& shapeA, PhysShape& shapeB) = 0;
};

}  // namespace platform
