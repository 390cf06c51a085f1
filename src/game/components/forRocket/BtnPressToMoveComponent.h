#pragma once

#include <cstdint>

#include "platform/display/KeyboardEvent.h"
#include "platform/entity/Component.h"

namespace velmorra {

/// "btnBoost" on "Rocket", for rockets whose parts give a boost key: each SPACE key-down heard on the
/// input manager buys a short power buff for 5 % of the rocket's maximum hit points (at least 1).
class BtnPressToMoveComponent : public platform::Component {
  public:
    /// The buff's power, newtons, and its length, ticks.
    double power = 14.0;
    std::int32_t maxDelay = 15;
    /// The share of the maximum hit points one press costs, and the least it costs.
    static constexpr double COST_SHARE = 0.05;
    static constexpr double MIN_COST = 1.0;

    void onKeyDown(platform::KeyboardEvent& event);

  protected:
    void onAdd() override;
    void onRemove() override;
};

}  // namespace velmorra
