/*
 * Builds, chains and blends per-channel multiply-and-add colour changes, each returned as a new
 * value with nothing clamped, so multipliers and offsets may leave their usual ranges.
 */
#include "platform/display/ColorTransform.h"

namespace platform {

namespace {

double channel(Rgb color, int shift) {
    return static_cast<double>((color >> shift) & 0xFFU);
}
}  // namespace

ColorTransform ColorTransform::tint(Rgb color, double amount) {
    const double keep = 1.0 - amount;
    return {keep,
            keep,
            keep,
            1.0,
            channel(color, 16) * amount,
            channel(color, 8) * amount,
            channel(color, 0) * amount,
            0.0};
}

// Order matters: for a channel of 200, halving inside and adding 100 outside gives 200, the other
// way round 150.
ColorTransform ColorTransform::operator*(const ColorTransform& inner) const {
    // outer(inner(c)) = (c * mi + oi) * mo + oo
    return {redMultiplier * inner.redMultiplier,
            greenMultiplier * inner.greenMultiplier,
            blueMultiplier * inner.blueMultiplier,
            alphaMultiplier * inner.alphaMultiplier,
            inner.redOffset * redMultiplier + redOffset,
            inner.greenOffset * greenMultiplier + greenOffset,
            inner.blueOffset * blueMultiplier + blueOffset,
            inner.alphaOffset * alphaMultiplier + alphaOffset};
}

ColorTransform ColorTransform::mixed(const ColorTransform& o, double t) const {
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {mix(redMultiplier, o.redMultiplier),   mix(greenMultiplier, o.greenMultiplier),
            mix(blueMultiplier, o.blueMultiplier), mix(alphaMultiplier, o.alphaMultiplier),
            mix(redOffset, o.redOffset),           mix(greenOffset, o.greenOffset),
            mix(blueOffset, o.blueOffset),         mix(alphaOffset, o.alphaOffset)};
}

}  // namespace platform
