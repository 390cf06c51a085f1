#pragma once

#include <cstdint>
#include <memory>

#include "platform/entity/Component.h"
#include "platform/entity/ComponentLink.h"

namespace platform {
class MovieClip;
class PhysicsBodyComponent;
}  // namespace platform

namespace velmorra {

/// "ending" on "game": declares the landing once the rocket has been at rest long enough. After a grace
/// of five still ticks it shows the end count, one frame per still tick; any tick of speed 0.5 px/s or
/// more starts over. On the count's last frame it sends "landed", removes itself and hands over to the
/// rocket builder's landing.
class CheckForEndingComponent : public platform::TickedComponent {
  public:
    /// Below this the rocket counts as at rest, px/s.
    static constexpr double REST_SPEED = 0.5;
    /// The grace, in ticks.
    static constexpr std::int32_t START_DELAY = 5;

    /// The end count is put, hidden, on `window` (the display's game window).
    explicit CheckForEndingComponent(const std::shared_ptr<platform::MovieClip>& window);

    void onTick(double tickSeconds) override;

    const std::shared_ptr<platform::MovieClip>& endCount() const { return _mov; }

  protected:
    void onRemove() override;

  private:
    void restart();

    std::int32_t _count = -START_DELAY;
    std::int32_t _state = 0;
    std::shared_ptr<platform::MovieClip> _mov;
    platform::ComponentLink<platform::PhysicsBodyComponent> _body{"Rocket", "Spatial"};
};

}  // namespace velmorra
