#pragma once

#include "platform/physics/ContactListener.h"

namespace platform {

/// Turns a world's contact reports into collision events on the entities of the bodies involved: first
/// on the entity of the first shape's body component, then on that of the second. Owners that are gone,
/// or are on no entity, are skipped.
class CollisionEventRelay final : public ContactListener {
  public:
    void contactAdded(const ContactPoint& contact) override;
    void contactEnded(PhysShape& shapeA, PhysShape& shapeB) override;
};

}  // namespace platform
