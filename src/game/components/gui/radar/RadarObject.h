#pragma once

#include <cstdint>

#include "platform/core/Geometry.h"

namespace velmorra {

/// One thing the radar is told about for one tick: what it is and where it was then.
struct RadarObject {
    static constexpr std::int32_t MONEY = 1;
    static constexpr std::int32_t FUEL = 2;
    static constexpr std::int32_t REPAIR = 3;
    /// Also drawn for any code not listed here.
    static constexpr std::int32_t OBSTACLE = 4;
    static constexpr std::int32_t SPEED_UP = 5;
    static constexpr std::int32_t ANOMALY_IN = 6;
    static constexpr std::int32_t ANOMALY_OUT = 7;
    static constexpr std::int32_t CHECKPOINT = 10;
    /// Drawn turned towards the object.
    static constexpr std::int32_t CHECKPOINT_ARROW = 11;
    static constexpr std::int32_t SHOCK = 12;

    std::int32_t type = 0;
    /// World px, y down.
    platform::Point position;
};

}  // namespace velmorra
