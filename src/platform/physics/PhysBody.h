#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/physics/BodyOwner.h"
#include "platform/physics/PhysBodyDef.h"
#include "platform/physics/PhysShape.h"
#include "platform/physics/PhysShapeDef.h"

namespace platform {

class PhysicsWorld;

/// One rigid body of a world, in engine units (metres, radians, kilograms, seconds). Owned by its
/// world; it lives until the world destroys it. While the world is locked (stepping), nothing that
/// changes the world's structure or moves a body works: those calls refuse and say so.
class PhysBody {
  public:
    /// Only a world makes bodies.
    class Key {
        friend class PhysicsWorld;
        Key() = default;
    };

    PhysBody(Key, PhysicsWorld& world);
    ~PhysBody();
    PhysBody(const PhysBody&) = delete;
    PhysBody& operator=(const PhysBody&) = delete;

    PhysicsWorld& world() const { return _world; }
    /// The next body of the world's list, or null after the last.
    PhysBody* next() const;

    /// Whoever holds this body on the game's side, held weakly.
    std::shared_ptr<BodyOwner> owner() const { return _owner.lock(); }
    void setOwner(std::weak_ptr<BodyOwner> owner) { _owner = std::move(owner); }

    PhysBodyType type() const;
    /// False while the world is locked.
    bool setType(PhysBodyType type);

    Point position() const;
    double angle() const;
    /// False while the world is locked.
    bool setTransform(Point position, double angle);
    Point linearVelocity() const;
    void setLinearVelocity(Point velocity);
    double angularVelocity() const;
    void setAngularVelocity(double radiansPerSecond);
    double linearDamping() const;
    void setLinearDamping(double damping);
    double angularDamping() const;
    void setAngularDamping(double damping);
    bool fixedRotation() const;
    void setFixedRotation(bool fixed);
    bool bullet() const;
    void setBullet(bool bullet);
    bool sleepingAllowed() const;
    void setSleepingAllowed(bool allowed);
    bool awake() const;
    void setAwake(bool awake);

    /// 0 for a static body.
    double mass() const;
    double inverseMass() const;
    /// Rotational inertia about the centre of mass (kg m^2).
    double inertia() const;
    /// Centre of mass in the body's frame.
    Point localCenter() const;
    Point worldCenter() const;
    Point worldPoint(Point local) const;
    Point localPoint(Point world) const;

    /// Overwrites the mass and the inverse mass (1 / mass) of a dynamic body, keeping the centre of mass
    /// and the inertia about it. False while locked, for a static body or for a mass not above 0.
    bool setMass(double mass);
    /// Mass, centre and inertia again from the shapes' densities.
    bool resetMassData();
    /// What the shapes weigh at their densities; 0 with no shapes or only weightless ones.
    double shapesMass() const;

    /// Null while locked, or when the geometry is one the engine cannot take (fewer than 3 distinct
    /// corners, more than the limit, no area, a radius not above 0, or no geometry at all).
    PhysShape* createShape(const PhysShapeDef& def);
    /// False while locked or for a shape of another body.
    bool destroyShape(PhysShape* shape);
    const std::vector<std::unique_ptr<PhysShape>>& shapes() const { return _shapes; }

    /// Forces in newtons, points in world metres. They act during the next step.
    void applyForce(Point force, Point worldPoint);
    void applyForceToCenter(Point force);

    /// Whether the engine would accept this polygon: 3 to 8 corners that span an area.
    static bool acceptablePolygon(const std::vector<Point>& vertices);

    struct Native;
    Native& native() const { return *_native; }

  private:
    PhysicsWorld& _world;
    std::weak_ptr<BodyOwner> _owner;
    std::unique_ptr<Native> _native;
    std::vector<std::unique_ptr<PhysShape>> _shapes;
};

}  // namespace platform
