#pragma once

#include <vector>

#include "platform/core/Geometry.h"
#include "platform/physics/CollisionShape.h"

namespace platform {

/// A convex polygon in half-size units of its body, e.g. (-1, 1), (-1, -1), (1, -1), (1, 1) for the
/// box that fills it. The engine takes 3 to 8 corners.
class PolygonCollisionShape : public CollisionShape {
  public:
    PolygonCollisionShape() = default;
    explicit PolygonCollisionShape(std::vector<Point> vertices) : _vertices(std::move(vertices)) {}

    const std::vector<Point>& vertices() const { return _vertices; }
    /// Rebuilds the owner's shapes when there is an owner.
    void setVertices(std::vector<Point> vertices);

    void resize(Point newSize, Point oldSize, bool rebuild = false) override;
    double minY() const override;
    double maxY() const override;
    double minX() const override;
    double maxX() const override;
    void shift(Point offset) override;

  protected:
    PhysShapeDef doCreateShape() override;

  private:
    std::vector<Point> _vertices;
};

}  // namespace platform
