#pragma once

// The engine's own types behind the physics wrappers. Only the physics sources include this file, so
// that nothing else in the game sees the engine.

#include <box2d/box2d.h>

#include <memory>

#include "platform/core/Geometry.h"
#include "platform/physics/ContactFilter.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/PhysBody.h"
#include "platform/physics/PhysShape.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

struct PhysShape::Native {
    b2Fixture* fixture = nullptr;
};

struct PhysBody::Native {
    b2Body* body = nullptr;
};

namespace physics_detail {

inline b2Vec2 toB2(Point p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}
inline Point toPoint(const b2Vec2& v) {
    return {static_cast<double>(v.x), static_cast<double>(v.y)};
}
inline PhysShape* shapeOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysShape*>(fixture->GetUserData().pointer);
}
inline PhysBody* bodyOf(b2Body* body) {
    return reinterpret_cast<PhysBody*>(body->GetUserData().pointer);
}

/// Turns the engine's callbacks into the world's own contact reports and filter questions.
class Callbacks final : public b2ContactListener, public b2ContactFilter {
  public:
    std::shared_ptr<ContactListener> listener;
    std::shared_ptr<ContactFilter> filter;
    /// Set while the world destroys bodies or shapes: those partings are not reported.
    bool destroying = false;

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
};

}  // namespace physics_detail

struct PhysicsWorld::Native {
    Native(Point gravity) : world(physics_detail::toB2(gravity)) {}
    b2World world;
    physics_detail::Callbacks callbacks;
};

}  // namespace platform
