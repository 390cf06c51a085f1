/*
 * Builds a circle definition sized from the owning body; without an owner the radius keeps the
 * definition's default.
 */
#include "platform/physics/CircleCollisionShape.h"

#include <algorithm>

#include "platform/physics/PhysicsBodyComponent.h"

namespace platform {

PhysShapeDef CircleCollisionShape::doCreateShape() {
    PhysShapeDef def;
    def.kind = PhysShapeDef::Kind::Circle;
    if (const auto body = owner()) {
        const Point size = body->size();
        // Factor 1, size 40 by 60 and scale 30 give 60 / 2 / 30 = 1.
        def.radius = _radiusFactor * std::max(size.x, size.y) / 2.0 / body->scale();
    }
    def.centre = _offset;
    return def;
}

}  // namespace platform
