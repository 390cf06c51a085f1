#pragma once

#include <filesystem>

#include "FlightRecord.h"

namespace bench {

/// Flies the real game on the headless host from a strong rocket's save to Mars: it goes through the
/// menus by touch, holds the boost, keeps the nose up by tilting, and stays a while on Mars. With
/// `draw` every frame is also drawn through the real renderer, offscreen, as a window would show it.
class Pilot {
  public:
    Pilot(std::filesystem::path assets, bool draw) : _assets(std::move(assets)), _draw(draw) {}

    FlightRecord fly();

    /// Game time spent on Mars before the flight counts as done, in frames (30 a second).
    static constexpr int kFramesOnMars = 900;
    /// A flight that has not reached Mars by then has gone wrong, in frames.
    static constexpr int kMostFrames = 60000;

  private:
    std::filesystem::path _assets;
    bool _draw;
};

}  // namespace bench
