#pragma once

#include <memory>
#include <vector>

#include "game/components/forRocket/BuffData.h"
#include "platform/entity/Component.h"

namespace velmorra {

/// "buffs" on "Rocket": the active buffs, oldest first. A buff is applied when added and taken back in
/// the count-down that brings its count to 0 or below. Added after the engine, so it counts down after
/// the engine's tick: a buff added before that tick is in force for exactly its count of engine ticks.
class BuffsComponent : public platform::TickedComponent {
  public:
    BuffsComponent() : TickedComponent(0.0) {}

    void addBuff(const std::shared_ptr<BuffData>& buff);
    /// Forgets every buff without taking any back (the engine they touched is gone or replaced).
    void resetBuffs() { boosts.clear(); }

    void onTick(double tickSeconds) override;

    std::vector<std::shared_ptr<BuffData>> boosts;
};

}  // namespace velmorra
