#pragma once

#include <cstdint>
#include <string>

namespace velmorra {

/// Feet per world pixel.
inline constexpr double PX_TO_FT = 5;

/// The text of a task "reach this altitude": thousands of feet, the fraction cut.
inline std::string altitudeTaskText(std::int32_t altitudePx) {
    constexpr double kThousand = 0.001;
    return "Reach " + std::to_string(static_cast<std::int64_t>(altitudePx * PX_TO_FT * kThousand)) + "k ft";
}

}  // namespace velmorra
