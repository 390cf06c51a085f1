#pragma once

#include <memory>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/physics/PhysShapeDef.h"

namespace platform {

class PhysicsBodyComponent;

/// The description of one shape of a body: its material, whether it only senses, and how it becomes
/// an engine shape for the body that builds it. Geometry lives in subclasses, in half-size units of the
/// owning body: (x, y) lies at (x * width / 2, y * height / 2) px from the body's origin, so the same
/// description fits a body of any size.
///
/// A shape remembers (weakly) the last body that built it; changing its material then rebuilds that
/// body's shapes.
class CollisionShape : public std::enable_shared_from_this<CollisionShape> {
  public:
    CollisionShape() = default;
    virtual ~CollisionShape() = default;
    CollisionShape(const CollisionShape&) = delete;
    CollisionShape& operator=(const CollisionShape&) = delete;

    /// kg per square metre; 0 makes the shape weightless.
    double density() const { return _density; }
    void setDensity(double density);
    double friction() const { return _friction; }
    void setFriction(double friction);
    double restitution() const { return _restitution; }
    void setRestitution(double restitution);
    /// A trigger reports contacts but does not collide.
    bool isTrigger() const { return _trigger; }
    void setTrigger(bool trigger);

    /// The engine definition for `owner`, with this shape's material, the owner's collision bits and the
    /// owner as user data. Remembers the owner.
    PhysShapeDef createShape(const std::shared_ptr<PhysicsBodyComponent>& owner);
    std::shared_ptr<PhysicsBodyComponent> owner() const { return _owner.lock(); }

    /// Re-expresses the geometry from half-sizes of `oldSize` into half-sizes of `newSize` (px), so that it
    /// keeps its place in pixels; rebuilds the owner's shapes when asked and there is an owner.
    virtual void resize(Point newSize, Point oldSize, bool rebuild = false);
    /// Bounds of the geometry in half-size units; 0 without geometry.
    virtual double minY() const { return 0.0; }
    virtual double maxY() const { return 0.0; }
    virtual double minX() const { return 0.0; }
    virtual double maxX() const { return 0.0; }
    /// Moves the geometry by `offset` half-size units; never rebuilds.
    virtual void shift(Point offset);

  protected:
    /// The definition's geometry for the current owner; the base has none.
    virtual PhysShapeDef doCreateShape() { return {}; }
    void rebuildOwner() const;

  private:
    std::weak_ptr<PhysicsBodyComponent> _owner;
    bool _trigger = false;
    double _density = 1.0;
    double _friction = 0.0;
    double _restitution = 0.0;
};

/// A body's shapes. Shared, because the game hands one list to a body and keeps editing it.
using CollisionShapeList = std::vector<std::shared_ptr<CollisionShape>>;

}  // namespace platform
