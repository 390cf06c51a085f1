#pragma once

#include <cstdint>

#include "platform/entity/Component.h"

namespace velmorra {

/// "speedup": a speed gate. The first time the rocket's centre passes through its trigger box it
/// gives the engine a long boost and a short kick, and the gate goes dark.
class SpeedUpComponent final : public platform::TickedComponent {
  public:
    /// Half the trigger box's width, px.
    static constexpr double WIDTH = 100;
    /// The trigger box's height, px, reaching up from 40 px below the gate's centre.
    static constexpr double HEIGHT = 180;
    /// Newtons of the long boost, and its ticks before the "speedup" part stat lengthens it.
    static constexpr double POWER = 15;
    static constexpr std::int32_t TIME = 600;

    /// Reads the "speedup" part stat: each point lengthens the boost by 1 %.
    SpeedUpComponent();

    bool wasActivated() const { return _wasActivated; }
    std::int32_t time() const { return _time; }

    void onTick(double tickSeconds) override;

  private:
    void fire();

    double _power = POWER;
    std::int32_t _time;
    bool _wasActivated = false;
};

}  // namespace velmorra
