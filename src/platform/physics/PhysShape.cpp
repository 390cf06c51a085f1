/*
 * Reads a shape's material, sensor flag and filter bits straight from its engine fixture, so no
 * second copy can drift from what the engine uses.
 */
#include "platform/physics/PhysShape.h"

#include "platform/physics/detail/Native.h"

namespace platform {

// The fixture is not made here: PhysBody::createShape stores it afterwards, and the getters below
// need it.
PhysShape::PhysShape(Key, PhysBody& body, const PhysShapeDef& def)
    : _body(body), _kind(def.kind), _owner(def.owner), _native(std::make_unique<Native>()) {}

PhysShape::~PhysShape() = default;

bool PhysShape::isSensor() const {
    return _native->fixture->IsSensor();
}
double PhysShape::density() const {
    return _native->fixture->GetDensity();
}
double PhysShape::friction() const {
    return _native->fixture->GetFriction();
}
double PhysShape::restitution() const {
    return _native->fixture->GetRestitution();
}
std::uint16_t PhysShape::categoryBits() const {
    return _native->fixture->GetFilterData().categoryBits;
}
std::uint16_t PhysShape::maskBits() const {
    return _native->fixture->GetFilterData().maskBits;
}

}  // namespace platform
