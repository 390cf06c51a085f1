#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/physics/INamed.h"
#include "platform/physics/PolygonCollisionShape.h"

namespace platform {

/// A polygon that carries a name fixed when it is made. The engine shape built from it carries the
/// same name, so that contact reports tell which named part was touched.
class NamedPolygoneCollisionShape final : public PolygonCollisionShape, public INamed {
  public:
    NamedPolygoneCollisionShape(std::string name, std::vector<Point> vertices)
        : PolygonCollisionShape(std::move(vertices)), _name(std::move(name)) {}

    std::string name() const override { return _name; }

  protected:
    PhysShapeDef doCreateShape() override {
        PhysShapeDef def = PolygonCollisionShape::doCreateShape();
        def.name = _name;
        return def;
    }

  private:
    std::string _name;
};

}  // namespace platform
