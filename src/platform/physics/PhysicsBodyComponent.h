#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Geometry.h"
#include "platform/entity/Component.h"
#include "platform/physics/BodyOwner.h"
#include "platform/physics/CollisionShape.h"
#include "platform/physics/PhysBody.h"
#include "platform/physics/PhysicsSpace.h"

namespace platform {

/// The component that owns one rigid body, usually added as "Spatial". Game units: position in px
/// (y down), rotation in degrees (0 nose up, clockwise), velocities in px/s and degrees/s; forces stay
/// in the engine's newtons.
///
/// The body exists while the component is registered on an entity: it is asked of the manager on
/// registration (made at the start of the next tick when the world is locked) and given back on
/// removal, so a component can move from one entity to another. Until the body exists, and after it
/// has gone, the component keeps its pose, velocities and settings and hands them to the next body.
/// Changes that the locked world refuses (moving, reshaping, new mass, forces) are carried out at the
/// start of the next tick.
///
/// Its shapes are the descriptions in `collisionShapes`; the body rebuilds them whenever the list, the
/// size or a shape's material changes, and then takes its mass from them at their densities. A body
/// whose shapes weigh nothing, or that cannot move, is static until it is given a mass.
///
/// Exposes "position" (Point) and "rotation" (double) for property references.
class PhysicsBodyComponent : public Component, public BodyOwner {
  public:
    /// The manager is held weakly; without it the component never gets a body.
    explicit PhysicsBodyComponent(const std::shared_ptr<PhysicsSpace>& space);
    ~PhysicsBodyComponent() override;
    PhysicsBodyComponent(const PhysicsBodyComponent&) = delete;
    PhysicsBodyComponent& operator=(const PhysicsBodyComponent&) = delete;

    /// Null until the body is made and after it is given back.
    PhysBody* body() const { return _body; }
    std::shared_ptr<PhysicsSpace> space() const { return _space.lock(); }
    /// Pixels per metre of the manager's world.
    double scale() const;

    Point position() const;
    void setPosition(Point px);
    double rotation() const;
    void setRotation(double degrees);
    Point linearVelocity() const;
    void setLinearVelocity(Point pxPerSecond);
    double angularVelocity() const;
    void setAngularVelocity(double degreesPerSecond);

    /// Width and height in px that the shapes' half-size units refer to; 10 by 10 at first.
    Point size() const { return _size; }
    void setSize(Point px);
    const std::shared_ptr<CollisionShapeList>& collisionShapes() const { return _shapes; }
    void setCollisionShapes(std::shared_ptr<CollisionShapeList> shapes);
    /// Builds the body's shapes again from the list; the mass comes from the shapes again.
    void rebuildShapes();

    /// A body that cannot move is static; one that cannot rotate keeps its angle.
    bool canMove() const { return _canMove; }
    void setCanMove(bool canMove);
    bool canRotate() const { return _canRotate; }
    void setCanRotate(bool canRotate);
    /// Continuous collision against other moving bodies.
    bool continuousCollision() const { return _bullet; }
    void setContinuousCollision(bool on);
    bool allowSleep() const { return _allowSleep; }
    void setAllowSleep(bool allow);
    double linearDamping() const { return _linearDamping; }
    void setLinearDamping(double damping);
    double angularDamping() const { return _angularDamping; }
    void setAngularDamping(double damping);

    /// Collision category bits of this body's shapes, and the categories they collide with; unset means
    /// the engine's defaults. Take effect at the next shape build.
    std::optional<std::uint16_t> collisionType() const { return _collisionType; }
    void setCollisionType(std::optional<std::uint16_t> bits) { _collisionType = bits; }
    std::optional<std::uint16_t> collidesWith() const { return _collidesWith; }
    void setCollidesWith(std::optional<std::uint16_t> bits) { _collidesWith = bits; }

    /// In kilograms; 0 for a static body or without a body.
    double mass() const;
    double inverseMass() const;
    /// Overwrites the mass and the inverse mass (1 / mass), keeping the centre of mass and the inertia
    /// the shapes gave. A body that can move becomes dynamic. Lasts until the shapes are rebuilt.
    void setMass(double kilograms);

    /// A point of the body's own frame in world px.
    Point worldPoint(Point localPx) const;
    /// The centre of mass in world px.
    Point worldCenter() const;
    /// A force in newtons at a world point in px, acting during the next step.
    void applyForce(Point force, Point worldPointPx);
    void applyForceToCenter(Point force);
    /// Whether its world is in the middle of a step, when changes to the body must wait.
    bool spaceLocked() const;

  protected:
    void onAdd() override;
    void onRemove() override;
    void bodyLost() override;

  private:
    struct Pose {
        Point position;
        double rotation = 0.0;
        Point velocity;
        double angularVelocity = 0.0;
    };

    std::shared_ptr<PhysicsBodyComponent> self();
    using Change = std::function<void(PhysicsBodyComponent&, PhysBody&)>;
    /// Runs `change(component, body)` on the body now, or at the start of the next tick while the world
    /// is locked. Forces are applied many times a tick, so only a change that must wait is wrapped.
    template <class Fn>
    void whenUnlocked(Fn&& change) {
        // Without a body there is nothing to do now: the next body takes the kept settings.
        if (_body == nullptr) {
            return;
        }
        if (spaceLocked()) {
            later(Change(std::forward<Fn>(change)));
            return;
        }
        change(*this, *_body);
    }
    void later(Change change);
    void bodyMade(PhysBody& body);
    void buildShapes(PhysBody& body);
    void applyType(PhysBody& body);
    void applyVelocities(PhysBody& body);
    void applyTransform(PhysBody& body);
    void keepPose();
    /// Notes where a static body now stands, or forgets it for a body the world moves.
    void noteStill(const PhysBody& body);
    PhysBodyDef bodyDef() const;

    std::weak_ptr<PhysicsSpace> _space;
    /// The same space, for reading its scale: positions are read many times a frame, and while the
    /// weak pointer has not expired the space is there, with no need to take a share of it.
    const PhysicsSpace* _spaceAddress = nullptr;
    PhysBody* _body = nullptr;
    /// Tells the current request for a body from stale ones still waiting for the world.
    std::uint64_t _request = 0;

    Pose _pose;
    bool _transformPending = false;
    /// A static body's place in px, read back from the engine when it was put there, with the scale
    /// it was read at: the world never moves such a body, and pick-ups are looked at many times a
    /// frame, so their places are not fetched through the engine each time.
    struct Still {
        Point position;
        double scale = 0.0;
    };
    std::optional<Still> _still;
    Point _size{10.0, 10.0};
    std::shared_ptr<CollisionShapeList> _shapes = std::make_shared<CollisionShapeList>();
    bool _canMove = true;
    bool _canRotate = true;
    bool _bullet = false;
    bool _allowSleep = true;
    double _linearDamping = 0.0;
    double _angularDamping = 0.0;
    std::optional<std::uint16_t> _collisionType;
    std::optional<std::uint16_t> _collidesWith;
    std::optional<double> _massOverride;
};

}  // namespace platform
