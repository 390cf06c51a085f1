#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/physics/ContactFilter.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/PhysBody.h"
#include "platform/physics/PhysBodyDef.h"

namespace platform {

/// A rigid-body world in engine units: metres, seconds, kilograms; gravity in m/s^2, y down.
/// It owns its bodies. It is locked while it steps, and then refuses to make, destroy or move bodies;
/// callers that may run inside a step (contact reports) put such changes off until after it.
class PhysicsWorld {
  public:
    /// `bounds` is the extent the game means to use, in metres; the engine itself has no edge, so it is
    /// kept for callers to read. `allowSleep` lets resting bodies sleep.
    PhysicsWorld(Rect bounds, Point gravity, bool allowSleep);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const Rect& bounds() const { return _bounds; }
    bool allowSleep() const;
    bool locked() const;
    Point gravity() const;
    void setGravity(Point gravity);

    /// Null while locked.
    PhysBody* createBody(const PhysBodyDef& def);
    /// False while locked or for a body of another world.
    bool destroyBody(PhysBody* body);
    /// The body list, newest first; walk it with `PhysBody::next`.
    PhysBody* firstBody() const;
    std::size_t bodyCount() const { return _bodies.size(); }

    /// Replaces the listener; null hears nothing. The world shares ownership of it.
    void setContactListener(std::shared_ptr<ContactListener> listener);
    /// Replaces the filter; null restores the plain category and mask test.
    void setContactFilter(std::shared_ptr<ContactFilter> filter);

    /// One step of `timeStep` seconds, with `iterations` for both the velocity and position solvers.
    void step(double timeStep, int iterations);

    struct Native;
    Native& native() const { return *_native; }

  private:
    Rect _bounds;
    std::unique_ptr<Native> _native;
    std::vector<std::unique_ptr<PhysBody>> _bodies;
};

}  // namespace platform
