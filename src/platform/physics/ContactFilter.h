#pragma once

#include "platform/physics/PhysShape.h"

namespace platform {

/// Decides whether two shapes of different bodies may touch at all. The default lets through every
/// pair whose category and mask bits accept each other.
class ContactFilter {
  public:
    virtual ~ContactFilter() = default;
    virtual bool shouldCollide(const PhysShape& a, const PhysShape& b) const {
        return (a.maskBits() & b.categoryBits()) != 0 && (b.maskBits() & a.categoryBits()) != 0;
    }
};

}  // namespace platform
