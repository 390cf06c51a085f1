#pragma once

#include <cstdint>

#include "info/RocketInfo.h"
#include "platform/entity/Component.h"
#include "platform/entity/ComponentLink.h"

namespace platform {
class PhysicsBodyComponent;
}

namespace velmorra {

class ShowLinesComponent;
class UIComponent;

/// "statistic" on "game": the flight's bookkeeper from the rocket's start to the flight's end. Each
/// tick it measures the rocket's altitude, feeds the statistics with altitude, climbing speed and time,
/// updates the altitude readouts, pays at most one height checkpoint and asks for the stage switches.
class HeightAnsStatisticComponent : public platform::TickedComponent {
  public:
    /// Freezes it for good: every later tick is skipped.
    void stop() { pause = true; }

    void onTick(double tickSeconds) override;

    bool pause = false;

  protected:
    /// Sky to space above the sky's height, back below it, space to Mars above the space height.
    void checkStageTransfer(std::int32_t altitudePx);

  private:
    void payCheckpoint(std::int32_t altitudePx);

    platform::ComponentLink<platform::PhysicsBodyComponent> _body{"Rocket", "Spatial"};
    platform::ComponentLink<ShowLinesComponent> _lines{"game", "lines"};
    platform::ComponentLink<UIComponent> _ui{"game", "ui"};
    RocketInfo::Link _profile;
};

}  // namespace velmorra
