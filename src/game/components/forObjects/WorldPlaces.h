#pragma once

#include <memory>
#include <optional>

#include "platform/core/Geometry.h"

namespace platform {
class Entity;
class PhysicsBodyComponent;
}  // namespace platform

namespace velmorra {

/// Where things are, for the world objects that look for the rocket by distance.
struct WorldPlaces {
    /// The position (px) of an entity's "Spatial", a physics body or a plain place; none without one.
    static std::optional<platform::Point> of(const platform::Entity& entity);
    /// The rocket's body, or null.
    static std::shared_ptr<platform::PhysicsBodyComponent> rocket();
    /// The camera point: the world point at the centre of the flight view (px).
    static platform::Point camera();
};

}  // namespace velmorra
