#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

/// Cuts a real to a 32-bit integer toward zero, wrapping like a 32-bit register past the range.
/// NaN and infinities give 0. A bare cast of those, or of a real out of range, is undefined behaviour.
inline std::int32_t toInt32(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    const double truncated = std::trunc(value);
    constexpr double kTwoTo32 = 4294967296.0;
    double wrapped = std::fmod(truncated, kTwoTo32);
    if (wrapped < 0.0) {
        wrapped += kTwoTo32;
    }
    const auto bits = static_cast<std::uint32_t>(wrapped);
    return static_cast<std::int32_t>(bits);
}

/// True when a stored or computed real is usable: neither NaN nor infinite.
inline bool isFiniteNumber(double value) {
    return std::isfinite(value);
}

}  // namespace platform
