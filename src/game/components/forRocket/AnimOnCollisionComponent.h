#pragma once

#include <cstdint>

#include "game/components/forRocket/ContactHandlerComponent.h"

namespace velmorra {

/// The storm cloud's lightning ("ancol"): any contact while its clip rests on frame 1 plays the strike
/// with a thunder that fades with distance from the rocket; when the rocket is struck it also loses
/// hit points and has its engine shut down. A strike that is playing cannot start again.
class AnimOnCollisionComponent final : public ContactHandlerComponent {
  public:
    /// Shares of the power that a strike costs in hit points.
    static constexpr double DAMAGE_SHARE = 0.5;

    explicit AnimOnCollisionComponent(std::int32_t strikePower = 15) : power(strikePower) {}

    void onCollision(const platform::CollisionEvent& event) override;

  protected:
    /// Ticks of shutdown; twice the hit points a strike costs.
    std::int32_t power;

  private:
    void playThunder() const;
};

}  // namespace velmorra
