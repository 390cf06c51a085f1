/*
 * Combines a subclass's geometry with the shared material and the owner's collision bits into an
 * engine definition. Each material setter stores its value and then has the remembered owner
 * rebuild its shapes.
 */
#include "platform/physics/CollisionShape.h"

#include "platform/physics/PhysicsBodyComponent.h"

namespace platform {

void CollisionShape::setDensity(double density) {
    _density = density;
    rebuildOwner();
}
void CollisionShape::setFriction(double friction) {
    _friction = friction;
    rebuildOwner();
}
void CollisionShape::setRestitution(double restitution) {
    _restitution = restitution;
    rebuildOwner();
}
void CollisionShape::setTrigger(bool trigger) {
    _trigger = trigger;
    rebuildOwner();
}

PhysShapeDef CollisionShape::createShape(const std::shared_ptr<PhysicsBodyComponent>& owner) {
    // Set before doCreateShape, because subclasses read the owner there to size their geometry.
    _owner = owner;
    PhysShapeDef def = doCreateShape();
    def.friction = _friction;
    def.density = _density;
    def.restitution = _restitution;
    def.sensor = _trigger;
    def.owner = owner;
    if (owner != nullptr) {
        // An owner without a collision type or mask leaves the definition's default bits in place.
        if (const auto type = owner->collisionType()) {
            def.categoryBits = *type;
        }
        if (const auto mask = owner->collidesWith()) {
            def.maskBits = *mask;
        }
    }
    return def;
}

void CollisionShape::resize(Point, Point, bool) {}

void CollisionShape::shift(Point) {}

void CollisionShape::rebuildOwner() const {
    // Without a living owner the new value just waits for the next createShape.
    if (auto owner = _owner.lock()) {
        owner->rebuildShapes();
    }
}

}  // namespace platform
