#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "FlightRecord.h"
#include "host/headless/HeadlessHost.h"

namespace bench {

/// Flies the real game on the headless host from a strong rocket's save to Mars: it goes through the
/// menus by touch, holds the boost, keeps the nose up by tilting, and stays a while on Mars. With
/// `draw` every frame is also drawn through the real renderer, offscreen, as a window would show it.
class Pilot {
  public:
    Pilot(std::filesystem::path assets, bool draw, std::uint64_t seed = host::HeadlessOptions{}.seed)
        : _assets(std::move(assets)), _draw(draw), _seed(seed) {}

    /// Whether each frame's own processor time is read (the default) or only the flight's as a whole.
    /// Reading a thread's processor clock is a system call, some 4% of a headless frame: a flight timed
    /// only at its ends shows the game's own speed, one timed frame by frame shows where it varies.
    void timeEachFrame(bool each) { _timeEachFrame = each; }

    FlightRecord fly();
    /// Goes to the hangar and stays there, touching nothing, for `frames` frames after it settles.
    FlightRecord idleInHangar(int frames);
    /// Lifts off and climbs `frames` frames through the sky, steering as `fly` does, and measures nothing:
    /// the program is measured from outside, over `climbFrames` alone. "" or why the climb failed.
    std::string climb(int frames);

    /// Game time spent on Mars before the flight counts as done, in frames (30 a second).
    static constexpr int kFramesOnMars = 900;
    /// A flight that has not reached Mars by then has gone wrong, in frames.
    static constexpr int kMostFrames = 60000;

  private:
    /// Before each timed frame: false to stop; it may steer, or set the record's error.
    using Frame = std::function<bool(host::HeadlessHost&, FlightRecord&)>;

    /// Plays the lines, then times frames, drawing each when asked, for as long as `frame` says.
    FlightRecord play(std::span<const char* const> lines, const Frame& frame);
    /// Sets a game up from the strong rocket's save, plays `lines`, then runs `flight` on it; "" or why
    /// it could not be.
    template <class Flight>
    std::string launched(std::span<const char* const> lines, Flight&& flight);

    std::filesystem::path _assets;
    bool _draw;
    std::uint64_t _seed;
    bool _timeEachFrame = true;
};

/// Flies `frames` frames, steering before each. Its own function, never inlined, so that a profiler can
/// count it alone.
[[gnu::noinline]] void climbFrames(host::HeadlessHost& game, int frames);

}  // namespace bench
