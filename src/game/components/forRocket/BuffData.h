#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace velmorra {

class EngineComponent;

/// One timed change of the rocket engine's power, counted in ticks. It is applied to, and taken back
/// from, the engine that was "Engine" when it began; one that outlives its engine changes no later one.
class BuffData {
  public:
    static constexpr const char* SPEED_BUFF = "spBuff";
    static constexpr const char* SPEED_DEBUFF = "spDebuff";
    /// Also lowers the engine's fuel cost while it lasts.
    static constexpr const char* VSPEED_BUFF = "spUpBuff";
    static constexpr const char* BTN_SPEED_BUFF = "btnSpUpBuff";

    BuffData(double power, std::int32_t count, std::string type);

    void applyBuff();
    void removeBuff();

    /// Added to the engine's power while active, newtons (negative slows down).
    double power;
    /// Ticks left.
    std::int32_t count;
    std::string type;

  private:
    /// The engine the buff was applied to, if any: the one it is taken back from.
    std::weak_ptr<EngineComponent> _engine;
};

}  // namespace velmorra
