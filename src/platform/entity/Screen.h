#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

/// A screen of the game: a display container the screen manager shows one at a time. It is told when
/// it becomes current (`onShow`, before it is put on the display) and when it stops being current
/// (`onHide`, before it is taken off); while current it hears every tick and every displayed frame.
class Screen : public DisplayObjectContainer {
  public:
    virtual void onShow() {}
    virtual void onHide() {}
    /// `frameSeconds`: the time the host handed to the frame.
    virtual void onFrame(double frameSeconds) { static_cast<void>(frameSeconds); }
    /// `tickSeconds`: the fixed tick, 1/30 s.
    virtual void onTick(double tickSeconds) { static_cast<void>(tickSeconds); }
};

}  // namespace platform
