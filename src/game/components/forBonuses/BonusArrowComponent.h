#pragma once

#include <memory>

#include "game/components/misc/DisplayContainerRenderer.h"

namespace platform {
class MovieClip;
}

namespace velmorra {

/// "arrow" on a speed-race marker: a pointer held a fixed distance inside the right edge of the view
/// while the marker lies beyond it, its frame growing with the distance, so that the player can find a
/// marker that is out of sight. The container sits at the marker; the pointer moves inside it.
class BonusArrowComponent final : public DisplayContainerRenderer {
  public:
    /// Screen px between the view's right edge and the pointer.
    static constexpr double EDGE_INSET = 44.0;
    /// Pointer frames per 1000 world px of distance beyond the line.
    static constexpr double FRAMES_PER_1000_PX = 25.0;

    void onFrame(double frameSeconds) override;

    /// The pointer clip inside the container, stopped; null until the builder gives one.
    std::shared_ptr<platform::MovieClip> arrow;
};

}  // namespace velmorra
