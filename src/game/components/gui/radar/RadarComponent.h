#pragma once

#include <cstdint>
#include <vector>

#include "game/components/gui/radar/RadarObject.h"
#include "platform/entity/Component.h"

namespace velmorra {

/// "radar" on "game": turns what the world registered during the last tick into blips on the display's
/// radar disc, by kind and direction, and points the rocket's arrows at a challenge's checkpoints.
/// Registrants append to `objects()` on their own ticks; the radar draws the list against the rocket's
/// current position and empties it, so the picture is rebuilt from scratch every tick.
class RadarComponent final : public platform::TickedComponent {
  public:
    /// Range in world px for a radar of power 0.
    static constexpr std::int32_t BASE_RANGE = 500;
    /// Radius of the disc in the coordinates of the display's `radar.bg`, whose origin is the rocket.
    static constexpr double DISC_RADIUS = 50.0;

    /// A new radar starts the run's list afresh, so a flight never sees records of an earlier one.
    explicit RadarComponent(std::int32_t power);

    /// What was registered since the last radar tick, in order of registration. Lasts for the run.
    static std::vector<RadarObject>& objects();

    std::int32_t power() const { return _power; }
    /// World px; an object at this distance or beyond draws no blip.
    std::int32_t maxDist() const { return _maxDist; }

    void onTick(double tickSeconds) override;

    /// Also place the rocket's checkpoint arrows; set and cleared by challenges.
    bool displayArrows = false;

  private:
    std::int32_t _power;
    std::int32_t _maxDist;
};

}  // namespace velmorra
