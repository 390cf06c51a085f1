/*
 * Gives a game entity a physics body, in pixels and degrees outside and metres and radians inside.
 * Registration asks the space for a body, and bodyMade then applies the stored settings, builds
 * the shapes and picks the type. While there is no body, or a new pose still waits to be applied,
 * _pose answers for it. Changes that a locked space would refuse go through whenUnlocked;
 * velocities, damping and similar settings go to the body directly.
 */
#include "platform/physics/PhysicsBodyComponent.h"

#include <utility>
#include <vector>

#include "platform/entity/ProcessManager.h"
#include "platform/physics/Units.h"

namespace platform {

using physics_units::kPixelsPerMetre;
using physics_units::toDegrees;
using physics_units::toRadians;

PhysicsBodyComponent::PhysicsBodyComponent(const std::shared_ptr<PhysicsSpace>& space)
    : _space(space), _spaceAddress(space.get()) {
    expose<Point>(
        "position", [this] { return position(); }, [this](const Point& p) { setPosition(p); });
    expose<double>(
        "rotation", [this] { return rotation(); }, [this](const double& r) { setRotation(r); });
    expose<Point>(
        "linearVelocity", [this] { return linearVelocity(); },
        [this](const Point& v) { setLinearVelocity(v); });
}

PhysicsBodyComponent::~PhysicsBodyComponent() {
    // A component dropped without being removed still gives its body back, if its world is still there.
    const auto owner = _space.lock();
    if (_body != nullptr && owner != nullptr && owner->world() != nullptr) {
        owner->remove(_body);
    }
}

double PhysicsBodyComponent::scale() const {
    // The raw address is used only once the weak pointer shows that the space still lives;
    // otherwise the default scale keeps conversions working.
    return _spaceAddress != nullptr && !_space.expired() ? _spaceAddress->scale() : kPixelsPerMetre;
}

Point PhysicsBodyComponent::position() const {
    if (_body != nullptr && !_transformPending) {
        const double pixelsPerMetre = scale();
        // The cached pixels count only for the scale they were made with: 2 m noted as 20 px at
        // scale 10 is worked out afresh as 40 px at scale 20.
        if (_still && _still->scale == pixelsPerMetre) {
            return _still->position;
        }
        return _body->position() * pixelsPerMetre;
    }
    return _pose.position;
}

void PhysicsBodyComponent::setPosition(Point px) {
    // applyTransform writes position and rotation together, so the body's current rotation is
    // saved first; a stale one would turn the body back. If a pose is already waiting, keepPose
    // leaves it alone, so a position and a rotation set during one step both survive.
    keepPose();
    _pose.position = px;
    _transformPending = _body != nullptr;
    whenUnlocked([](PhysicsBodyComponent& c, PhysBody& b) { c.applyTransform(b); });
}

double PhysicsBodyComponent::rotation() const {
    if (_body != nullptr && !_transformPending) {
        return toDegrees(_body->angle());
    }
    return _pose.rotation;
}

void PhysicsBodyComponent::setRotation(double degrees) {
    keepPose();
    _pose.rotation = degrees;
    _transformPending = _body != nullptr;
    whenUnlocked([](PhysicsBodyComponent& c, PhysBody& b) { c.applyTransform(b); });
}

Point PhysicsBodyComponent::linearVelocity() const {
    return _body != nullptr ? _body->linearVelocity() * scale() : _pose.velocity;
}

void PhysicsBodyComponent::setLinearVelocity(Point pxPerSecond) {
    // The copy is what applyVelocities hands over when a body is made or its type changes, as a
    // static body ignores the call below.
    _pose.velocity = pxPerSecond;
    if (_body != nullptr) {
        _body->setLinearVelocity(pxPerSecond * (1.0 / scale()));
    }
}

double PhysicsBodyComponent::angularVelocity() const {
    return _body != nullptr ? toDegrees(_body->angularVelocity()) : _pose.angularVelocity;
}

void PhysicsBodyComponent::setAngularVelocity(double degreesPerSecond) {
    _pose.angularVelocity = degreesPerSecond;
    if (_body != nullptr) {
        _body->setAngularVelocity(toRadians(degreesPerSecond));
    }
}

void PhysicsBodyComponent::setSize(Point px) {
    _size = px;
    rebuildShapes();
}

void PhysicsBodyComponent::setCollisionShapes(std::shared_ptr<CollisionShapeList> shapes) {
    // Never null, because buildShapes dereferences it. The list is shared with the caller, so
    // later edits to it show only at the next rebuild.
    _shapes = shapes != nullptr ? std::move(shapes) : std::make_shared<CollisionShapeList>();
    rebuildShapes();
}

void PhysicsBodyComponent::rebuildShapes() {
    if (_body == nullptr) {
        _massOverride.reset();
        return;
    }
    whenUnlocked([](PhysicsBodyComponent& c, PhysBody& b) {
        // Cleared together with the rebuild, so that the new shapes' densities decide the mass
        // again.
        c._massOverride.reset();
        c.buildShapes(b);
    });
}

void PhysicsBodyComponent::setCanMove(bool canMove) {
    _canMove = canMove;
    whenUnlocked([](PhysicsBodyComponent& c, PhysBody& b) { c.applyType(b); });
}

void PhysicsBodyComponent::setCanRotate(bool canRotate) {
    _canRotate = canRotate;
    whenUnlocked([](PhysicsBodyComponent& c, PhysBody& b) { c.applyType(b); });
}

void PhysicsBodyComponent::setContinuousCollision(bool on) {
    _bullet = on;
    if (_body != nullptr) {
        _body->setBullet(on);
    }
}

void PhysicsBodyComponent::setAllowSleep(bool allow) {
    _allowSleep = allow;
    if (_body != nullptr) {
        _body->setSleepingAllowed(allow);
    }
}

void PhysicsBodyComponent::setLinearDamping(double damping) {
    _linearDamping = damping;
    if (_body != nullptr) {
        _body->setLinearDamping(damping);
    }
}

void PhysicsBodyComponent::setAngularDamping(double damping) {
    _angularDamping = damping;
    if (_body != nullptr) {
        _body->setAngularDamping(damping);
    }
}

// The engine's figure: 0 without a body or for a static one, even after setMass.
double PhysicsBodyComponent::mass() const {
    return _body != nullptr ? _body->mass() : 0.0;
}

double PhysicsBodyComponent::inverseMass() const {
    return _body != nullptr ? _body->inverseMass() : 0.0;
}

void PhysicsBodyComponent::setMass(double kilograms) {
    _massOverride = kilograms;
    whenUnlocked([kilograms](PhysicsBodyComponent& c, PhysBody& b) {
        // Set again here because a rebuildShapes that was waiting may have cleared it in the
        // meantime.
        c._massOverride = kilograms;
        c.applyType(b);
    });
}

Point PhysicsBodyComponent::worldPoint(Point localPx) const {
    if (_body != nullptr && !_transformPending) {
        // At 20 pixels per metre, local (40, 0) is (2, 0) m; an unturned body at (1, 0) m puts it
        // at (3, 0) m, which is (60, 0) px.
        return _body->worldPoint(localPx * (1.0 / scale())) * scale();
    }
    return Matrix::pose(_pose.position.x, _pose.position.y, 1.0, 1.0, _pose.rotation).apply(localPx);
}

Point PhysicsBodyComponent::worldCenter() const {
    if (_body != nullptr && !_transformPending) {
        return _body->worldCenter() * scale();
    }
    // Without a current body the centre of mass is not known, so the origin stands in.
    return _pose.position;
}

void PhysicsBodyComponent::applyForce(Point force, Point worldPointPx) {
    whenUnlocked([force, worldPointPx](PhysicsBodyComponent& c, PhysBody& b) {
        // Only the point is converted; the force is in newtons already.
        b.applyForce(force, worldPointPx * (1.0 / c.scale()));
    });
}

void PhysicsBodyComponent::applyForceToCenter(Point force) {
    whenUnlocked([force](PhysicsBodyComponent&, PhysBody& b) { b.applyForceToCenter(force); });
}

void PhysicsBodyComponent::onAdd() {
    const auto owner = _space.lock();
    if (owner == nullptr) {
        return;
    }
    // Ties the answer to this registration. Adding, removing and adding again from 0 gives 1, 2,
    // 3: the body made for request 1 no longer matches and is destroyed, the one for 3 is kept.
    const std::uint64_t request = ++_request;
    std::weak_ptr<PhysicsBodyComponent> weak = self();
    owner->add(bodyDef(), self(), [weak, request](PhysBody& made) {
        const auto alive = weak.lock();
        if (alive == nullptr || alive->_request != request || !alive->isRegistered()) {
            // Asked for by a registration that has since ended.
            made.world().destroyBody(&made);
            return;
        }
        alive->bodyMade(made);
    });
}

void PhysicsBodyComponent::onRemove() {
    // Counts up even without a body, which voids a request still on its way.
    ++_request;
    if (_body == nullptr) {
        return;
    }
    // Must come before the pending flag and _body are cleared: it reads the body, and the flag
    // tells it to spare a pose not yet applied.
    keepPose();
    _transformPending = false;
    _still.reset();
    PhysBody* leaving = std::exchange(_body, nullptr);
    leaving->setOwner({});
    if (const auto owner = _space.lock()) {
        owner->remove(leaving);
    }
}

// The body must still be readable when this is called, since keepPose takes the last pose and
// velocities from it.
void PhysicsBodyComponent::bodyLost() {
    keepPose();
    _transformPending = false;
    _still.reset();
    _body = nullptr;
}

std::shared_ptr<PhysicsBodyComponent> PhysicsBodyComponent::self() {
    return std::static_pointer_cast<PhysicsBodyComponent>(shared_from_this());
}

bool PhysicsBodyComponent::spaceLocked() const {
    return _spaceAddress != nullptr && !_space.expired() && _spaceAddress->locked();
}

void PhysicsBodyComponent::later(Change change) {
    // The change goes through whenUnlocked again, as the body may be gone or the space locked when
    // its turn comes.
    ProcessManager::instance().schedule(
        self(), 0.0, [change = std::move(change)](PhysicsBodyComponent& c) { c.whenUnlocked(change); });
}

void PhysicsBodyComponent::bodyMade(PhysBody& body) {
    body.setOwner(self());
    _body = &body;
    // Settings are applied again although bodyDef carried them, because they may have changed
    // since the request. Velocities come last: buildShapes can change the type or the fixed
    // rotation, and both can zero them.
    applyTransform(body);
    body.setBullet(_bullet);
    body.setSleepingAllowed(_allowSleep);
    body.setLinearDamping(_linearDamping);
    body.setAngularDamping(_angularDamping);
    buildShapes(body);
    applyVelocities(body);
}

void PhysicsBodyComponent::buildShapes(PhysBody& body) {
    // Collected first because destroyShape erases from the very list being walked.
    std::vector<PhysShape*> old;
    for (const auto& shape : body.shapes()) {
        old.push_back(shape.get());
    }
    for (PhysShape* shape : old) {
        body.destroyShape(shape);
    }
    const auto me = self();
    // A copy: building may not change the list, but a description may be in it twice.
    const CollisionShapeList shapes = *_shapes;
    for (const auto& shape : shapes) {
        if (shape != nullptr) {
            body.createShape(shape->createShape(me));
        }
    }
    // Comes after the shapes, whose mass it weighs.
    applyType(body);
}

void PhysicsBodyComponent::applyType(PhysBody& body) {
    // Fixing the rotation recomputes the mass, so it comes before any mass of our own.
    body.setFixedRotation(!_canRotate);
    // A movable body whose shapes all have density 0 weighs nothing and stays static, unless
    // setMass has given it a mass.
    const bool dynamic = _canMove && (_massOverride.has_value() || body.shapesMass() > 0.0);
    const PhysBodyType wanted = dynamic ? PhysBodyType::Dynamic : PhysBodyType::Static;
    if (body.type() != wanted) {
        body.setType(wanted);
        applyVelocities(body);
    }
    noteStill(body);
    // After setType, which would otherwise recompute the mass and lose this one.
    if (dynamic && _massOverride) {
        body.setMass(*_massOverride);
    }
}

void PhysicsBodyComponent::applyVelocities(PhysBody& body) {
    body.setLinearVelocity(_pose.velocity * (1.0 / scale()));
    body.setAngularVelocity(toRadians(_pose.angularVelocity));
}

// To be called only while the space is unlocked: setTransform refuses otherwise, and the pending
// flag is cleared either way.
void PhysicsBodyComponent::applyTransform(PhysBody& body) {
    body.setTransform(_pose.position * (1.0 / scale()), toRadians(_pose.rotation));
    _transformPending = false;
    noteStill(body);
}

// Must follow each change of pose or type made here, or position() would go on returning the old
// cached place.
void PhysicsBodyComponent::noteStill(const PhysBody& body) {
    _still.reset();
    if (body.type() == PhysBodyType::Static) {
        const double pixelsPerMetre = scale();
        _still = Still{body.position() * pixelsPerMetre, pixelsPerMetre};
    }
}

void PhysicsBodyComponent::keepPose() {
    if (_body == nullptr) {
        return;
    }
    if (!_transformPending) {
        _pose.position = position();
        _pose.rotation = rotation();
    }
    // Read from the body even when a pose is waiting, because velocities are never postponed.
    _pose.velocity = linearVelocity();
    _pose.angularVelocity = angularVelocity();
}

PhysBodyDef PhysicsBodyComponent::bodyDef() const {
    PhysBodyDef def;
    // Provisional: there are no shapes to weigh yet, so applyType settles the type once they are
    // built.
    def.type = _canMove ? PhysBodyType::Dynamic : PhysBodyType::Static;
    def.position = _pose.position * (1.0 / scale());
    def.angle = toRadians(_pose.rotation);
    def.linearVelocity = _pose.velocity * (1.0 / scale());
    def.angularVelocity = toRadians(_pose.angularVelocity);
    def.linearDamping = _linearDamping;
    def.angularDamping = _angularDamping;
    def.fixedRotation = !_canRotate;
    def.bullet = _bullet;
    def.allowSleep = _allowSleep;
    return def;
}

}  // namespace platform
