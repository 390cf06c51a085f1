#pragma once

#include <memory>

#include "platform/entity/Component.h"
#include "platform/entity/ComponentLink.h"

namespace platform {
class DisplayObject;
class PhysicsBodyComponent;
}  // namespace platform

namespace velmorra {

class EngineComponent;

/// "Controller" on "Rocket": each tick turns the rocket by the LEFT and RIGHT keys (a direct change of
/// its rotation, twice as fast in space), damps its spin, and asks the current "Engine" for thrust
/// unless the engine-off key is held. In pointer mode it turns the nose toward the input manager's
/// pointer position instead and burns only while that lies well away; nothing sets that position, so
/// in pointer mode the rocket keeps its heading, its engine rests and the engine-off icon shows.
class RocketControllerComponent : public platform::TickedComponent {
  public:
    /// Spin damping per tick, degrees per second, and the nose-up window in which a spin stops, degrees.
    static constexpr double SPIN_DAMPING = 3.0;
    static constexpr double STILL_WINDOW = 3.0;

    RocketControllerComponent();

    void onTick(double tickSeconds) override;
    /// Takes the engine-off icon off the stage with the controller, so it does not stay over the
    /// screens that follow the flight.
    void onRemove() override;

    /// Turn per tick, degrees: the raw "manuer" total.
    double canRotate = 0.0;
    /// The engine-off icon of the pointer mode; null in key mode.
    std::shared_ptr<platform::DisplayObject> engMark;

  private:
    double turnByKeys(double rotation) const;
    /// Turns toward the pointer; gives the pointer's distance from the rocket, px (NaN without one).
    double turnByPointer(double& rotation) const;
    void drive(bool pointerMode, double pointerDistance);

    platform::SiblingLink<platform::PhysicsBodyComponent> _body{"Spatial"};
    platform::SiblingLink<EngineComponent> _engine{"Engine"};
};

}  // namespace velmorra
