#pragma once

#include <cstdint>

#include "platform/entity/Component.h"

namespace velmorra {

/// "switchHP" on "game": slides the hit-point panel out to the left by its width and a pixel, in about
/// fifteen steps, lets the bar show the head's hit points at the turn, slides it back and removes itself.
class SwitchHPBarComponent : public platform::TickedComponent {
  public:
    /// The slide takes about this many ticks each way.
    static constexpr std::int32_t STEPS = 15;

    SwitchHPBarComponent();
    void onTick(double tickSeconds) override;

  private:
    std::int32_t _speed = 0;
    std::int32_t _offset = 0;
    std::int32_t _startPos = 0;
    std::int32_t _endPos = 0;
};

}  // namespace velmorra
