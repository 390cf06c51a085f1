#pragma once

#include <numbers>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

namespace velmorra {

/// Small operations on angles and display objects.
struct Tools {
    static constexpr double TO_RADIANS = std::numbers::pi / 180.0;

    /// Fits `clip` into a box of `width` by `height` scene pixels by its longer side and centres it on
    /// its parent's origin. A clip that would have to grow is only centred, unless `scaleUp`.
    static void adjustImage(platform::DisplayObject& clip, double width, double height, bool scaleUp = false);
    /// `angle + add` in degrees brought into -180..180 (both ends can come out).
    static double modifyAngle(double angle, double add = 0);
    /// Removes every child of the container.
    static void clearAllChildren(platform::DisplayObjectContainer& container);
};

}  // namespace velmorra
