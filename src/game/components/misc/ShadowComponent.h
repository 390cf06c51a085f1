#pragma once

#include <memory>

#include "game/components/misc/DisplayContainerRenderer.h"
#include "platform/entity/ComponentLink.h"

namespace platform {
class DisplayObjectRenderer;
class PhysicsBodyComponent;
}  // namespace platform

namespace velmorra {

/// "shadow" on "Rocket": the rocket's shadow on the ground line (world y 295), fading as the rocket
/// climbs away from it (nothing shows from 500 px above it) and hidden once the rocket is 795 px above
/// it; as wide as the rocket is drawn, and a fifth more.
class ShadowComponent : public DisplayContainerRenderer {
  public:
    /// World y of the line the shadow lies on.
    static constexpr double GROUND_Y = 295;
    /// Height over which it fades, px.
    static constexpr double FADE = 500;
    /// World y at and above which the shadow is hidden.
    static constexpr double HIDE_Y = -500;
    static constexpr double WIDTH_FACTOR = 1.2;

    ShadowComponent();
    void onFrame(double frameSeconds) override;

    const std::shared_ptr<platform::DisplayObject>& shadow() const { return _shadow; }

  private:
    std::shared_ptr<platform::DisplayObject> _shadow;
    platform::SiblingLink<platform::PhysicsBodyComponent> _body{"Spatial"};
    platform::SiblingLink<platform::DisplayObjectRenderer> _rocket{"Render"};
};

}  // namespace velmorra
