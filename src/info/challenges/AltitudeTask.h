#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Numbers.h"
#include "settings/GameSettings.h"

namespace velmorra {

/// The text of a task "reach this altitude": thousands of feet, the fraction cut.
inline std::string altitudeTaskText(std::int32_t altitudePx) {
    constexpr double kThousand = 0.001;
    const double thousands = static_cast<double>(altitudePx) * GameSettings::PX_TO_FT * kThousand;
    return "Reach " + std::to_string(platform::toInt32(thousands)) + "k ft";
}

}  // namespace velmorra
