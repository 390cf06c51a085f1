#pragma once

#include <memory>

#include "platform/core/Geometry.h"

namespace platform {

class DisplayObjectContainer;

/// Where a scene is drawn: a rectangle of `size` px whose top-left corner is at `origin` in `container`.
/// The scene's origin sits at the rectangle's centre. The container is held weakly: the view does not
/// keep the display alive.
struct SceneView {
    static constexpr double kFlightWidth = 480.0;
    static constexpr double kFlightHeight = 540.0;

    std::weak_ptr<DisplayObjectContainer> container;
    Point origin;
    Point size{kFlightWidth, kFlightHeight};

    Point centre() const { return origin + size * 0.5; }
};

}  // namespace platform
