#pragma once

#include <cstdint>

namespace platform {

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

/// How a display object's colours are changed: each channel becomes channel * multiplier + offset.
/// Multipliers are usually 0..1; offsets are in channel units, -255..255. Alpha follows the same rule.
struct ColorTransform {
    double redMultiplier = 1.0;
    double greenMultiplier = 1.0;
    double blueMultiplier = 1.0;
    double alphaMultiplier = 1.0;
    double redOffset = 0.0;
    double greenOffset = 0.0;
    double blueOffset = 0.0;
    double alphaOffset = 0.0;

    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;

    /// A tint towards `color` by `amount` (0 leaves the colours, 1 paints them all in `color`).
    static ColorTransform tint(Rgb color, double amount);
    /// This transform applied after `inner` (a parent's transform after its child's).
    ColorTransform operator*(const ColorTransform& inner) const;
    /// The straight mix of two transforms, `t` from 0 (this) to 1 (other); used by tweens.
    ColorTransform mixed(const ColorTransform& other, double t) const;
    bool isIdentity() const { return *this == ColorTransform{}; }
};

}  // namespace platform
