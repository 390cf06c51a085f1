#pragma once

#include <cstdint>

namespace velmorra::placement {

// What the challenges that place objects ahead of the rocket (information points, missiles) assume
// when their row leaves an attribute out: distances and heights in pixels, angles in degrees.
constexpr std::int32_t kDefaultDist = 2000;
constexpr std::int32_t kDefaultDistMod = 4000;
constexpr std::int32_t kDefaultMinAngle = -20;
constexpr std::int32_t kDefaultMaxAngle = 20;
constexpr std::int32_t kDefaultHeight = 2000;

}  // namespace velmorra::placement
