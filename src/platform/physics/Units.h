#pragma once

#include <numbers>

#include "platform/core/Geometry.h"

namespace platform::physics_units {

/// Game lengths are pixels; the engine works in metres.
inline constexpr double kPixelsPerMetre = 30.0;
inline constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

inline constexpr double toMetres(double px) {
    return px / kPixelsPerMetre;
}
inline constexpr double toPixels(double metres) {
    return metres * kPixelsPerMetre;
}
inline Point toMetres(Point px) {
    return {toMetres(px.x), toMetres(px.y)};
}
inline Point toPixels(Point metres) {
    return {toPixels(metres.x), toPixels(metres.y)};
}
/// With y growing downwards, the engine's positive angle turns clockwise on screen, as the game's does.
inline constexpr double toDegrees(double radians) {
    return radians * kDegreesPerRadian;
}
inline constexpr double toRadians(double degrees) {
    return degrees / kDegreesPerRadian;
}

}  // namespace platform::physics_units
