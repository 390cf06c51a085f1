#pragma once

#include <numbers>

namespace velmorra {

/// Angle factors of the template.
struct Zylotools {
    static constexpr double TO_RADIANS = std::numbers::pi / 180.0;
    static constexpr double TO_DEGREES = 180.0 / std::numbers::pi;
};

}  // namespace velmorra
