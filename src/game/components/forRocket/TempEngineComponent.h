#pragma once

#include "game/components/forRocket/EngineComponent.h"

namespace velmorra {

/// The stand-in "Engine" on "Rocket" while the head engine unfolds after a separation: half again the
/// head engine's power, a tank that cannot run dry in that time, no flames and no smoke, and no shock
/// resistance unless the parts give one.
class TempEngineComponent : public EngineComponent {
  public:
    /// Fuel units: far more than the unfolding takes.
    static constexpr std::int32_t TANK = 1000000;
    /// Its power as a share of the head engine's.
    static constexpr double POWER_SHARE = 1.5;

    TempEngineComponent();

  protected:
    void initStats() override;
    void initFlameImages() override;
};

}  // namespace velmorra
