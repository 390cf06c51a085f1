#pragma once

#include <string>
#include <utility>

#include "platform/physics/INamed.h"
#include "platform/physics/PhysShape.h"

namespace platform {

/// A polygon made from a named definition; it keeps the definition's name.
class NamedPhysPolygoneShape final : public PhysShape, public INamed {
  public:
    NamedPhysPolygoneShape(Key key, PhysBody& body, const PhysShapeDef& def, std::string name)
        : PhysShape(key, body, def), _name(std::move(name)) {}
    std::string name() const override { return _name; }

  private:
    std::string _name;
};

}  // namespace platform
