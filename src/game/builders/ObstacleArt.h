#pragma once

#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace platform {
class MovieClip;
}

namespace velmorra {

/// The collision outline an obstacle's art carries in its marker children, read from the first clip
/// of a symbol and kept for the run, so that later obstacles of that art only shed their markers.
///
/// Markers "point0", "point1", ... outline the first polygon; "_1point0", ... a second one, read only
/// when the first exists; "center"k with "radius"k give circle k. Polygons are in half-size units of
/// the clip; circles in px.
struct ObstacleArt {
    struct Circle {
        /// px from the clip's origin.
        platform::Point centre;
        /// px; 0 when the clip has no matching radius marker.
        double radius = 0.0;
    };

    /// The clip's width and height (px), measured with its markers.
    platform::Point size;
    std::vector<std::vector<platform::Point>> polygons;
    std::vector<Circle> circles;
    /// Every marker read, to be taken off each new clip.
    std::vector<std::string> markers;

    /// The outline of `symbol`, read from `clip` the first time; `clip` loses its markers either way.
    static const ObstacleArt& of(const std::string& symbol, platform::MovieClip& clip);

  private:
    static ObstacleArt read(const std::string& symbol, platform::MovieClip& clip);
};

}  // namespace velmorra
