#pragma once

#include "platform/entity/Component.h"
#include "platform/entity/ComponentLink.h"

namespace platform {
class DisplayObjectRenderer;
}

namespace velmorra {

/// "paralax" on a background or decor entity: each tick moves the entity's picture ("Img") against the
/// scene position by a share of it per axis, which gives the layer its depth. 1 keeps the layer fixed in
/// the view, 0 moves it with the world. It ticks after the camera, so that a layer stands where the
/// view of the same tick puts it, even when the view jumps (a stage change) and the world then stops.
class ParalaxMovementComponent : public platform::TickedComponent {
  public:
    /// Below the camera's priority (0).
    static constexpr double TICK_PRIORITY = -1.0;

    explicit ParalaxMovementComponent(double modX = 1, double modY = 1)
        : TickedComponent(TICK_PRIORITY), _modX(modX), _modY(modY) {}
    void onTick(double tickSeconds) override;

    double _modX;
    double _modY;

  private:
    platform::SiblingLink<platform::DisplayObjectRenderer> _picture{"Img"};
};

}  // namespace velmorra
