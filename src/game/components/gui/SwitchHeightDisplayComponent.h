#pragma once

#include <cstdint>

#include "platform/entity/Component.h"

namespace velmorra {

/// "switchDiplay" on "game": slides the instrument panel 51 px to the right, one pixel a tick, switches
/// the stage display to the current stage at the turn and slides it back, then removes itself. Its
/// ticks stop with the flight's, so the slide waits through a stage's transfer clip.
class SwitchHeightDisplayComponent : public platform::TickedComponent {
  public:
    static constexpr std::int32_t OFFSET = 51;

    SwitchHeightDisplayComponent();
    void onTick(double tickSeconds) override;

  private:
    std::int32_t _speed = 1;
    std::int32_t _offset = OFFSET;
    std::int32_t _startPos = 0;
    std::int32_t _endPos = 0;
};

}  // namespace velmorra
