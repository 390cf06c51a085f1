#pragma once

#include "game/components/forRocket/EngineComponent.h"

namespace velmorra {

/// The head's own engine, "Engine" on "Rocket" once the body is gone and the engine has unfolded from
/// the head's art. A main engine with the head's stats: "h_fuel" units burnt at 1 per tick (half of
/// the "space_cost" share in space), "h_power" of thrust, and flames inside the head clip.
class HeadEngineComponent : public EngineComponent {
  public:
    HeadEngineComponent();

  protected:
    void initStats() override;
    void initFlameImages() override;
};

}  // namespace velmorra
