#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Geometry.h"

namespace platform {
class DisplayObject;
class Entity;
class PhysicsBodyComponent;
}  // namespace platform

namespace velmorra {

class BasePart;

/// What staging and destruction share: part masses, the world's lock, deferral to the next tick, and
/// the free bodies that parts become.
struct StagingTools {
    /// Collision friction of every fallen part.
    static constexpr double PART_FRICTION = 10.0;
    /// Length of the push a falling part gets, N for one step.
    static constexpr double PART_PUSH = 16.0;

    /// The installed part's own "weight" × the weight modifier, as a mass in kg (a weight of 1000 is 1).
    static double massOf(const std::shared_ptr<BasePart>& part);
    /// The total of "weight_mod", or 1 when there is none.
    static double weightMod();
    /// True while the flight's physics world steps.
    static bool worldLocked();
    /// Runs `call` at the start of the next tick, while the rocket entity lives.
    static void defer(std::function<void()> call, double delaySeconds = 0.0);
    /// `offset` scaled to `length`; (0, 0) stays (0, 0).
    static platform::Point scaledTo(platform::Point offset, double length);

    /// A new entity with a body of one box over its whole size (half-size units `half`), holding
    /// `picture` in a renderer "Img" on the rocket's layer. It is not yet registered.
    static std::shared_ptr<platform::Entity> freeBody(const std::shared_ptr<platform::DisplayObject>& picture,
                                                      double half = 1.0);
    /// Mass, the rocket's angular damping and one step's push at the centre.
    static void launch(platform::PhysicsBodyComponent& body, double mass, platform::Point push);
};

}  // namespace velmorra
