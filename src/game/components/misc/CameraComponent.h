#pragma once

#include "platform/core/Geometry.h"
#include "platform/entity/Component.h"
#include "platform/entity/ComponentLink.h"

namespace platform {
class PhysicsBodyComponent;
}  // namespace platform

namespace velmorra {

/// "Camera" on "Rocket": each tick sets the scene's position and zoom so that the view follows the
/// rocket, zooms out with speed (half at 1000 px/s) and looks ahead along its flight. While `moveToHead`
/// is set it first sweeps the view over to the head, where the rocket is about to split, and sends
/// "camera_ready" on its entity when there.
class CameraComponent : public platform::TickedComponent {
  public:
    /// Length of the look-ahead at full speed, px.
    static constexpr double LOOK_AHEAD = 560;
    /// Lower limit of the view's centre at zoom 1 (half the view's height), px.
    static constexpr double LOWER_LIMIT = -270;
    /// Share of the way to the head added each tick of the sweep.
    static constexpr double SWEEP_STEP = 0.1;

    CameraComponent();
    void onTick(double tickSeconds) override;

    /// The scene position the camera set last.
    platform::Point position() const { return _position; }

    /// Lets the zoomed-out view reach further down, px; a speed race sets 150.
    double minPosShift = 0;
    bool moveToHead = false;
    /// Nothing sets it; kept beside `moveToHead`, which the same events clear.
    bool moveFromBody = false;
    double offsetY;

  private:
    /// The head's point minus the body's centre, in world pixels; false when the head clip is missing.
    bool headOffset(platform::Point bodyCentre, double rotationDegrees, platform::Point& offset) const;

    platform::SiblingLink<platform::PhysicsBodyComponent> _body{"Spatial"};
    platform::Point _position;
    double _progress = 0;
};

}  // namespace velmorra
