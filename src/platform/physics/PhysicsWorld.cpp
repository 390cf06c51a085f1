#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstdint>

#include "platform/physics/detail/Native.h"

namespace platform {

namespace physics_detail {

bool Callbacks::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    if (!filter) {
        return b2ContactFilter::ShouldCollide(fixtureA, fixtureB);
    }
    const std::shared_ptr<ContactFilter> held = filter;
    return held->shouldCollide(*shapeOf(fixtureA), *shapeOf(fixtureB));
}

void Callbacks::BeginContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    // Touching shapes report their points from PreSolve; sensors have none, so they report here.
    if (!listener || !(a->IsSensor() || b->IsSensor())) {
        return;
    }
    ContactPoint report;
    report.shapeA = shapeOf(a);
    report.shapeB = shapeOf(b);
    report.relativeVelocity =
        toPoint(b->GetBody()->GetLinearVelocity()) - toPoint(a->GetBody()->GetLinearVelocity());
    const std::shared_ptr<ContactListener> held = listener;
    held->contactAdded(report);
}

void Callbacks::EndContact(b2Contact* contact) {
    if (!listener || destroying) {
        return;
    }
    const std::shared_ptr<ContactListener> held = listener;
    held->contactEnded(*shapeOf(contact->GetFixtureA()), *shapeOf(contact->GetFixtureB()));
}

void Callbacks::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    if (!listener) {
        return;
    }
    b2PointState before[b2_maxManifoldPoints];
    b2PointState now[b2_maxManifoldPoints];
    b2GetPointStates(before, now, oldManifold, contact->GetManifold());
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    const b2Body* bodyA = contact->GetFixtureA()->GetBody();
    const b2Body* bodyB = contact->GetFixtureB()->GetBody();
    const std::shared_ptr<ContactListener> held = listener;
    for (std::int32_t i = 0; i < contact->GetManifold()->pointCount; ++i) {
        if (now[i] != b2_addState) {
            continue;
        }
        const b2Vec2 at = world.points[i];
        ContactPoint report;
        report.shapeA = shapeOf(contact->GetFixtureA());
        report.shapeB = shapeOf(contact->GetFixtureB());
        report.hasPoint = true;
        report.position = toPoint(at);
        report.normal = toPoint(world.normal);
        report.relativeVelocity = toPoint(bodyB->GetLinearVelocityFromWorldPoint(at)) -
                                  toPoint(bodyA->GetLinearVelocityFromWorldPoint(at));
        held->contactAdded(report);
    }
}

}  // namespace physics_detail

using physics_detail::bodyOf;
using physics_detail::toB2;
using physics_detail::toPoint;

PhysicsWorld::PhysicsWorld(Rect bounds, Point gravity, bool allowSleep)
    : _bounds(bounds), _native(std::make_unique<Native>(gravity)) {
    _native->world.SetAllowSleeping(allowSleep);
    _native->world.SetContactListener(&_native->callbacks);
    _native->world.SetContactFilter(&_native->callbacks);
}

PhysicsWorld::~PhysicsWorld() {
    // The engine frees its bodies with itself, silently; the wrappers go after it.
    _native.reset();
}

bool PhysicsWorld::allowSleep() const {
    return _native->world.GetAllowSleeping();
}
bool PhysicsWorld::locked() const {
    return _native->world.IsLocked();
}
Point PhysicsWorld::gravity() const {
    return toPoint(_native->world.GetGravity());
}
void PhysicsWorld::setGravity(Point gravity) {
    _native->world.SetGravity(toB2(gravity));
}

PhysBody* PhysicsWorld::createBody(const PhysBodyDef& def) {
    if (locked()) {
        return nullptr;
    }
    auto body = std::make_unique<PhysBody>(PhysBody::Key{}, *this);
    b2BodyDef native;
    native.type = def.type == PhysBodyType::Static ? b2_staticBody : b2_dynamicBody;
    native.position = toB2(def.position);
    native.angle = static_cast<float>(def.angle);
    native.linearVelocity = toB2(def.linearVelocity);
    native.angularVelocity = static_cast<float>(def.angularVelocity);
    native.linearDamping = static_cast<float>(def.linearDamping);
    native.angularDamping = static_cast<float>(def.angularDamping);
    native.fixedRotation = def.fixedRotation;
    native.bullet = def.bullet;
    native.allowSleep = def.allowSleep;
    native.userData.pointer = reinterpret_cast<std::uintptr_t>(body.get());
    body->native().body = _native->world.CreateBody(&native);
    _bodies.push_back(std::move(body));
    return _bodies.back().get();
}

bool PhysicsWorld::destroyBody(PhysBody* body) {
    const auto it = std::find_if(_bodies.begin(), _bodies.end(),
                                 [body](const auto& owned) { return owned.get() == body; });
    if (locked() || it == _bodies.end()) {
        return false;
    }
    _native->callbacks.destroying = true;
    _native->world.DestroyBody(body->native().body);
    _native->callbacks.destroying = false;
    _bodies.erase(it);
    return true;
}

PhysBody* PhysicsWorld::firstBody() const {
    b2Body* first = _native->world.GetBodyList();
    return first != nullptr ? bodyOf(first) : nullptr;
}

void PhysicsWorld::setContactListener(std::shared_ptr<ContactListener> listener) {
    _native->callbacks.listener = std::move(listener);
}

void PhysicsWorld::setContactFilter(std::shared_ptr<ContactFilter> filter) {
    _native->callbacks.filter = std::move(filter);
}

void PhysicsWorld::step(double timeStep, int iterations) {
    _native->world.Step(static_cast<float>(timeStep), iterations, iterations);
}

}  // namespace platform

// The engine times each step and each island of it for a profile that the game never reads, reading
// the wall clock some sixty times a frame in flight. These definitions take the place of its timer's
// (the program's own symbols come before a shared library's, and an archive's member is not pulled in
// for symbols already defined), so the profile reads zero and no clock is read. The timer's layout is
// the engine's header's; nothing here depends on it.
b2Timer::b2Timer() = default;

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
    return 0.0F;
}
