#pragma once

namespace platform {

/// Something the process manager calls once per tick (1/30 s of game time). Higher priorities run
/// first; equal priorities run in the order they were registered.
class Ticked {
  public:
    virtual ~Ticked() = default;
    /// `tickSeconds` is the fixed tick length, 1/30 s.
    virtual void onTick(double tickSeconds) = 0;
    /// Read once, when the object is registered.
    virtual double tickPriority() const { return 0.0; }
};

/// Something the process manager calls once per displayed frame, after that frame's tick (if any).
class Framed {
  public:
    virtual ~Framed() = default;
    /// `frameSeconds` is the time the host handed to this frame.
    virtual void onFrame(double frameSeconds) = 0;
};

}  // namespace platform
