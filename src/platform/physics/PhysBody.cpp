/*
 * Wraps one engine body and owns the shapes built on it, converting between the game's points and
 * the engine's floats on the way. Calls that alter the structure or the pose test the world's lock
 * first and refuse during a step. Creating a shape checks the geometry, makes the PhysShape and
 * then the fixture that points back to it; destroying one undoes this in reverse.
 */
#include "platform/physics/PhysBody.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/physics/NamedPhysCircleShape.h"
#include "platform/physics/NamedPhysPolygoneShape.h"
#include "platform/physics/detail/Native.h"

namespace platform {

using physics_detail::bodyOf;
using physics_detail::toB2;
using physics_detail::toPoint;

namespace {

/// Corners closer than this are one corner to the engine (metres).
constexpr double kWeldDistance = 0.5 * b2_linearSlop;
/// A polygon must span at least this much (square metres), or the engine cannot find its centre.
constexpr double kMinPolygonArea = 1e-4;

// Twice the signed area of the triangle o, a, b, positive when it runs counterclockwise: (0, 0),
// (2, 0), (0, 1) gives 2 * 1 - 0 = 2.
double cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The named classes also derive from INamed, which is what ContactPoint::namedShape looks for. A
// definition of kind None does not get this far, because createShape has already returned.
std::unique_ptr<PhysShape> makeShape(PhysShape::Key key, PhysBody& body, const PhysShapeDef& def) {
    if (!def.name) {
        return std::make_unique<PhysShape>(key, body, def);
    }
    if (def.kind == PhysShapeDef::Kind::Circle) {
        return std::make_unique<NamedPhysCircleShape>(key, body, def, *def.name);
    }
    return std::make_unique<NamedPhysPolygoneShape>(key, body, def, *def.name);
}

}  // namespace

// Makes only the holder; the engine body has to be put into it before the methods that go through
// it are called.
PhysBody::PhysBody(Key, PhysicsWorld& world) : _world(world), _native(std::make_unique<Native>()) {}

PhysBody::~PhysBody() = default;

PhysBody* PhysBody::next() const {
    b2Body* next = _native->body->GetNext();
    return next != nullptr ? bodyOf(next) : nullptr;
}

PhysBodyType PhysBody::type() const {
    return _native->body->GetType() == b2_staticBody ? PhysBodyType::Static : PhysBodyType::Dynamic;
}

// On a change the engine also recomputes the mass and, on the way to static, zeroes the
// velocities, so callers must set their own again.
bool PhysBody::setType(PhysBodyType type) {
    if (_world.locked()) {
        return false;
    }
    // A change of type drops the body's contacts; that is not a parting to report.
    auto& callbacks = _world.native().callbacks;
    callbacks.destroying = true;
    _native->body->SetType(type == PhysBodyType::Static ? b2_staticBody : b2_dynamicBody);
    callbacks.destroying = false;
    return true;
}

Point PhysBody::position() const {
    return toPoint(_native->body->GetPosition());
}
double PhysBody::angle() const {
    return _native->body->GetAngle();
}
bool PhysBody::setTransform(Point position, double angle) {
    if (_world.locked()) {
        return false;
    }
    // Moving a body to where it already stands would still make the engine re-file its shapes, twice
    // a step for a moving body; so a pose that changes nothing is left alone.
    b2Body& body = *_native->body;
    // Compared as floats, the way the engine stores them: 0.1 as a double does not equal 0.1f, so
    // a comparison in doubles would rarely find the pose unchanged.
    const b2Vec2 place = toB2(position);
    const auto turn = static_cast<float>(angle);
    if (place == body.GetPosition() && turn == body.GetAngle()) {
        return true;
    }
    body.SetTransform(place, turn);
    return true;
}
Point PhysBody::linearVelocity() const {
    return toPoint(_native->body->GetLinearVelocity());
}
void PhysBody::setLinearVelocity(Point velocity) {
    _native->body->SetLinearVelocity(toB2(velocity));
}
double PhysBody::angularVelocity() const {
    return _native->body->GetAngularVelocity();
}
void PhysBody::setAngularVelocity(double radiansPerSecond) {
    _native->body->SetAngularVelocity(static_cast<float>(radiansPerSecond));
}
double PhysBody::linearDamping() const {
    return _native->body->GetLinearDamping();
}
void PhysBody::setLinearDamping(double damping) {
    _native->body->SetLinearDamping(static_cast<float>(damping));
}
double PhysBody::angularDamping() const {
    return _native->body->GetAngularDamping();
}
void PhysBody::setAngularDamping(double damping) {
    _native->body->SetAngularDamping(static_cast<float>(damping));
}
bool PhysBody::fixedRotation() const {
    return _native->body->IsFixedRotation();
}
// A real change makes the engine zero the angular velocity and recompute the mass, which drops one
// given by setMass.
void PhysBody::setFixedRotation(bool fixed) {
    _native->body->SetFixedRotation(fixed);
}
bool PhysBody::bullet() const {
    return _native->body->IsBullet();
}
void PhysBody::setBullet(bool bullet) {
    _native->body->SetBullet(bullet);
}
bool PhysBody::sleepingAllowed() const {
    return _native->body->IsSleepingAllowed();
}
void PhysBody::setSleepingAllowed(bool allowed) {
    _native->body->SetSleepingAllowed(allowed);
}
bool PhysBody::awake() const {
    return _native->body->IsAwake();
}
void PhysBody::setAwake(bool awake) {
    _native->body->SetAwake(awake);
}

double PhysBody::mass() const {
    return _native->body->GetMass();
}
double PhysBody::inverseMass() const {
    const double m = mass();
    return m > 0.0 ? 1.0 / m : 0.0;
}
double PhysBody::inertia() const {
    // The engine gives the inertia about the body's origin.
    const b2Vec2 c = _native->body->GetLocalCenter();
    // Parallel axis theorem: 20 about the origin, with a mass of 2 centred at (3, 0), leaves 20 -
    // 2 * 9 = 2 about the centre.
    return static_cast<double>(_native->body->GetInertia()) - mass() * b2Dot(c, c);
}
Point PhysBody::localCenter() const {
    return toPoint(_native->body->GetLocalCenter());
}
Point PhysBody::worldCenter() const {
    return toPoint(_native->body->GetWorldCenter());
}
Point PhysBody::worldPoint(Point local) const {
    return toPoint(_native->body->GetWorldPoint(toB2(local)));
}
Point PhysBody::localPoint(Point world) const {
    return toPoint(_native->body->GetLocalPoint(toB2(world)));
}

// The new mass lasts until the engine sums the fixtures again, as it does when the type changes, a
// shape with density is added or a shape is removed.
bool PhysBody::setMass(double mass) {
    // The negated test refuses NaN as well.
    if (_world.locked() || type() != PhysBodyType::Dynamic || !(mass > 0.0)) {
        return false;
    }
    b2MassData data;
    _native->body->GetMassData(&data);
    const double aboutCentre = inertia();
    // Needed to move the inertia back to the origin with the new mass: 2 about a centre 3 m out
    // becomes 2 + 5 * 9 = 47 at 5 kg, and the engine takes the 45 off again.
    const double shift = b2Dot(data.center, data.center);
    data.mass = static_cast<float>(mass);
    // The engine takes the inertia about the origin; none at all keeps a body from turning.
    data.I = aboutCentre > 0.0 ? static_cast<float>(aboutCentre + mass * shift) : 0.0f;
    _native->body->SetMassData(&data);
    return true;
}

bool PhysBody::resetMassData() {
    if (_world.locked()) {
        return false;
    }
    _native->body->ResetMassData();
    return true;
}

// Asks the fixtures, not the body, because a static body reports 0 whatever it carries.
// PhysicsBodyComponent::applyType needs the real sum to choose the type.
double PhysBody::shapesMass() const {
    double total = 0.0;
    for (const auto& shape : _shapes) {
        b2MassData data;
        shape->native().fixture->GetMassData(&data);
        total += data.mass;
    }
    return total;
}

// The largest triangle between three corners must exceed the minimum, not the whole outline: a
// 0.02 m square has triangles of 0.0002 and passes, a 0.01 m one has 0.00005 and fails.
bool PhysBody::acceptablePolygon(const std::vector<Point>& vertices) {
    if (vertices.size() < 3 || vertices.size() > PhysShapeDef::kMaxPolygonVertices) {
        return false;
    }
    std::vector<Point> distinct;
    for (Point v : vertices) {
        const bool welded = std::any_of(distinct.begin(), distinct.end(),
                                        [v](Point d) { return (v - d).length() < kWeldDistance; });
        if (!welded) {
            distinct.push_back(v);
        }
    }
    // Stays 0 when fewer than three distinct corners are left, so such a polygon is refused below.
    double largest = 0.0;
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        for (std::size_t j = i + 1; j < distinct.size(); ++j) {
            for (std::size_t k = j + 1; k < distinct.size(); ++k) {
                largest = std::max(largest, std::abs(cross(distinct[i], distinct[j], distinct[k])) / 2.0);
            }
        }
    }
    return largest > kMinPolygonArea;
}

PhysShape* PhysBody::createShape(const PhysShapeDef& def) {
    if (_world.locked()) {
        return nullptr;
    }
    // Declared outside the switch because fixtureDef.shape points at one of them until
    // CreateFixture has cloned it.
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2FixtureDef fixtureDef;
    switch (def.kind) {
        case PhysShapeDef::Kind::Polygon: {
            if (!acceptablePolygon(def.vertices)) {
                return nullptr;
            }
            std::vector<b2Vec2> corners;
            for (Point v : def.vertices) {
                corners.push_back(toB2(v));
            }
            // Set builds the convex hull, so either winding will do.
            polygon.Set(corners.data(), static_cast<std::int32_t>(corners.size()));
            fixtureDef.shape = &polygon;
            break;
        }
        case PhysShapeDef::Kind::Circle:
            if (!(def.radius > 0.0)) {
                return nullptr;
            }
            circle.m_radius = static_cast<float>(def.radius);
            circle.m_p = toB2(def.centre);
            fixtureDef.shape = &circle;
            break;
        case PhysShapeDef::Kind::None:
            return nullptr;
    }
    // Made before the fixture, whose user data needs its address. The object is on the heap, so
    // the address holds when the pointer moves into _shapes.
    auto shape = makeShape(PhysShape::Key{}, *this, def);
    fixtureDef.density = static_cast<float>(def.density);
    fixtureDef.friction = static_cast<float>(def.friction);
    fixtureDef.restitution = static_cast<float>(def.restitution);
    fixtureDef.isSensor = def.sensor;
    fixtureDef.filter.categoryBits = def.categoryBits;
    fixtureDef.filter.maskBits = def.maskBits;
    // Stored as a PhysShape* and to be cast back to exactly that, since the named classes have a
    // second base.
    fixtureDef.userData.pointer = reinterpret_cast<std::uintptr_t>(shape.get());
    shape->native().fixture = _native->body->CreateFixture(&fixtureDef);
    _shapes.push_back(std::move(shape));
    return _shapes.back().get();
}

// Finds the shape by address, so null or another body's shape is refused without being
// dereferenced. The fixture goes first, while the shape its user data points to still exists.
bool PhysBody::destroyShape(PhysShape* shape) {
    const auto it = std::find_if(_shapes.begin(), _shapes.end(),
                                 [shape](const auto& owned) { return owned.get() == shape; });
    if (_world.locked() || it == _shapes.end()) {
        return false;
    }
    auto& callbacks = _world.native().callbacks;
    callbacks.destroying = true;
    _native->body->DestroyFixture(shape->native().fixture);
    callbacks.destroying = false;
    _shapes.erase(it);
    return true;
}

// The last argument wakes a sleeping body, which would otherwise ignore the force.
void PhysBody::applyForce(Point force, Point worldPoint) {
    _native->body->ApplyForce(toB2(force), toB2(worldPoint), true);
}
void PhysBody::applyForceToCenter(Point force) {
    _native->body->ApplyForceToCenter(toB2(force), true);
}

}  // namespace platform
