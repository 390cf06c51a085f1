#pragma once

#include <chrono>

namespace host {

/// Spaces the game's frames evenly at 30 a second. On a display whose refresh is a multiple of 30 Hz a
/// frame lasts a whole number of refreshes (two at 60 Hz) and, once presenting is seen to wait for the
/// refresh, the schedule locks onto it; elsewhere frames are 1/30 s apart. A late frame moves the schedule
/// on rather than running frames back to back, since the game gets one tick a frame whatever the clock.
///
/// Times are durations since any fixed moment, so that the pacer reads no clock itself.
class FramePacer {
  public:
    using Duration = std::chrono::nanoseconds;

    /// `refreshHz` of 0 or less means the refresh is not known.
    explicit FramePacer(double refreshHz);

    int refreshesPerFrame() const { return _refreshesPerFrame; }
    Duration interval() const { return _interval; }

    /// How long to sleep at `now` before the next frame may start.
    Duration waitBefore(Duration now) const;
    /// A frame starts at `now`: the schedule moves to the next one.
    void frameStarted(Duration now);
    /// The picture went out: presenting began and ended at these times. A present that waited marks the
    /// refresh, and the next frame is set to start half a refresh before the one it should land on.
    void presented(Duration began, Duration ended);

    static constexpr double kFramesPerSecond = 30.0;

  private:
    int _refreshesPerFrame = 0;
    Duration _refresh{};
    Duration _interval{};
    Duration _next{};
    bool _started = false;
};

}  // namespace host
