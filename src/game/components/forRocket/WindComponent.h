#pragma once

#include <cstdint>

#include "platform/entity/Component.h"
#include "platform/entity/ComponentLink.h"

namespace platform {
class PhysicsBodyComponent;
}  // namespace platform

namespace velmorra {

/// "wind" on "game": gusts in altitude bands of 5000 px that turn the rocket's nose toward one side of
/// the horizon, shown by the rocket's wind arrow and heard as a gust sound. It waits, blows for a
/// while, waits again; it never pushes the rocket sideways. Calm below 5000 px and from 45000 px up,
/// and while the rocket is lower than 1000 px nothing moves on (a gust pauses).
class WindComponent : public platform::TickedComponent {
  public:
    /// Random and fixed parts of a pause between gusts, ticks.
    static constexpr std::int32_t DELAY_MOD = 30;
    static constexpr std::int32_t MIN_DELAY = 45;
    /// Fixed and random parts of a gust's length, ticks.
    static constexpr std::int32_t MIN_DUR = 60;
    static constexpr std::int32_t DUR_MOD = 60;
    /// Extra pause after a calm band is drawn, ticks.
    static constexpr std::int32_t CALM_DELAY = 1000;
    /// Height of one wind band, px.
    static constexpr double BAND_HEIGHT = 5000;
    /// The rocket's world y above which (lower on screen) the wind holds still, px.
    static constexpr double LOW_Y = -1000;

    struct Range {
        double minPower = 0;
        double maxPower = 0;
        bool calm() const { return !(minPower > 0 && maxPower > 0); }
    };

    WindComponent();

    void onTick(double tickSeconds) override;

    /// The band of a world y: int(-y / 5000), at least 0.
    static std::int32_t bandAt(double y);
    /// The strength range, degrees per tick, of the highest listed band not above `band`.
    static Range rangeOf(std::int32_t band);

    std::int32_t delay() const { return _delay; }
    std::int32_t duration() const { return _duration; }

    /// The current gust's strength, degrees per tick; positive turns the nose toward the right.
    double power = 0;
    /// The band of the last gust draw.
    std::int32_t lastJ = -1;

  private:
    void startGust(double y);
    void blow(platform::PhysicsBodyComponent& body);

    /// Ticks to wait before the next gust; 0 when one is due; -1 while one blows.
    std::int32_t _delay = 120;
    /// Ticks of turning left in the current gust.
    std::int32_t _duration = 0;
    double _minPower = 0;
    double _maxPower = 0;
    platform::ComponentLink<platform::PhysicsBodyComponent> _rocket{"Rocket", "Spatial"};
};

}  // namespace velmorra
