#pragma once

#include <filesystem>
#include <functional>
#include <span>

#include "FlightRecord.h"

namespace host {
class HeadlessHost;
}

namespace bench {

/// Flies the real game on the headless host from a strong rocket's save to Mars: it goes through the
/// menus by touch, holds the boost, keeps the nose up by tilting, and stays a while on Mars. With
/// `draw` every frame is also drawn through the real renderer, offscreen, as a window would show it.
class Pilot {
  public:
    Pilot(std::filesystem::path assets, bool draw) : _assets(std::move(assets)), _draw(draw) {}

    FlightRecord fly();
    /// Goes to the hangar and stays there, touching nothing, for `frames` frames after it settles.
    FlightRecord idleInHangar(int frames);

    /// Game time spent on Mars before the flight counts as done, in frames (30 a second).
    static constexpr int kFramesOnMars = 900;
    /// A flight that has not reached Mars by then has gone wrong, in frames.
    static constexpr int kMostFrames = 60000;

  private:
    /// Before each timed frame: false to stop; it may steer, or set the record's error.
    using Frame = std::function<bool(host::HeadlessHost&, FlightRecord&)>;

    /// Plays the lines, then times frames, drawing each when asked, for as long as `frame` says.
    FlightRecord play(std::span<const char* const> lines, const Frame& frame);

    std::filesystem::path _assets;
    bool _draw;
};

}  // namespace bench
