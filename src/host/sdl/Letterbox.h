#pragma once

#include "platform/core/Geometry.h"

namespace host {

/// The part of a window that is the device's screen: the largest 3:5 rectangle that fits, centred, in
/// whole pixels; the rest of the window is bars.
class Letterbox {
  public:
    /// The window's drawable size and its size in window units (they differ on high-DPI displays).
    Letterbox(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight);

    /// The screen area, in the window's pixels.
    const platform::Rect& area() const { return _area; }
    /// A point in window units as a point of the screen, in its pixels from its top-left corner.
    platform::Point fromWindow(platform::Point windowPoint) const;
    /// A point given as fractions of the window (0 to 1, as touch reports it) as a point of the screen.
    platform::Point fromNormalized(platform::Point fraction) const;

    static constexpr int kAspectWidth = 3;
    static constexpr int kAspectHeight = 5;

  private:
    platform::Rect _area;
    double _pixelsPerUnitX = 1.0;
    double _pixelsPerUnitY = 1.0;
    int _pixelWidth = 0;
    int _pixelHeight = 0;
};

}  // namespace host
