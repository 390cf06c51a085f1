#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/physics/BodyOwner.h"

namespace platform {

/// What a body needs to make one shape. Lengths are metres in the body's own frame.
struct PhysShapeDef {
    enum class Kind { None, Polygon, Circle };

    /// `None` is a definition without geometry; a body makes no shape from it.
    Kind kind = Kind::None;
    /// Polygon corners: convex, 3 to `kMaxPolygonVertices`, in either winding.
    std::vector<Point> vertices;
    double radius = 0.0;
    Point centre;

    double density = 1.0;  ///< kg per square metre
    double friction = 0.0;
    double restitution = 0.0;
    /// A sensor reports contacts but does not collide.
    bool sensor = false;
    std::uint16_t categoryBits = 0x0001;
    std::uint16_t maskBits = 0xFFFF;

    /// A named definition gives a named shape, and contact reports hand that name back.
    std::optional<std::string> name;
    std::weak_ptr<BodyOwner> owner;

    static constexpr std::size_t kMaxPolygonVertices = 8;
};

}  // namespace platform
