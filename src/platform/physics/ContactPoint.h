#pragma once

#include "platform/core/Geometry.h"
#include "platform/physics/INamed.h"
#include "platform/physics/PhysShape.h"

namespace platform {

/// One new contact between two shapes, as the world reports it during a step. Engine units: metres and
/// metres per second. The shapes are valid for the report only.
struct ContactPoint {
    PhysShape* shapeA = nullptr;
    PhysShape* shapeB = nullptr;
    /// False when a sensor is involved: sensors touch without contact points, and report once.
    bool hasPoint = false;
    /// World position of the point; (0, 0) without a point.
    Point position;
    /// Unit normal from A to B; (0, 0) without a point.
    Point normal;
    /// Velocity of B's material at the point relative to A's, before the solver acts on the contact.
    /// Without a point, that of B's centre of mass relative to A's.
    Point relativeVelocity;

    /// The first of the two shapes that carries a name (A, else B), or null.
    const INamed* namedShape() const {
        if (const auto* named = dynamic_cast<const INamed*>(shapeA)) {
            return named;
        }
        return dynamic_cast<const INamed*>(shapeB);
    }
};

}  // namespace platform
