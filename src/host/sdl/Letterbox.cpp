/*
 * Fits the 3:5 screen area into the window once, on construction, then maps points by scaling them
 * to drawable pixels and subtracting the area's corner.
 */
#include "host/sdl/Letterbox.h"

#include <algorithm>

namespace host {

Letterbox::Letterbox(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight)
    : _pixelWidth(std::max(pixelWidth, 1)), _pixelHeight(std::max(pixelHeight, 1)) {
    _pixelsPerUnitX = static_cast<double>(_pixelWidth) / std::max(windowWidth, 1);
    _pixelsPerUnitY = static_cast<double>(_pixelHeight) / std::max(windowHeight, 1);
    int width = _pixelWidth;
    int height = width * kAspectHeight / kAspectWidth;
    // Full width is tried first. A 1000 by 800 window would need height 1666, so height becomes
    // 800 and width 480, with bars of 260 on either side.
    if (height > _pixelHeight) {
        height = _pixelHeight;
        width = height * kAspectWidth / kAspectHeight;
    }
    _area = {static_cast<double>((_pixelWidth - width) / 2), static_cast<double>((_pixelHeight - height) / 2),
             static_cast<double>(width), static_cast<double>(height)};
}

// Points on the bars are not clamped: they come out negative or past the area's size.
platform::Point Letterbox::fromWindow(platform::Point windowPoint) const {
    return {windowPoint.x * _pixelsPerUnitX - _area.x, windowPoint.y * _pixelsPerUnitY - _area.y};
}

platform::Point Letterbox::fromNormalized(platform::Point fraction) const {
    return {fraction.x * _pixelWidth - _area.x, fraction.y * _pixelHeight - _area.y};
}

}  // namespace host
