#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FlightFigures.h"

namespace bench {

/// A program's way to its first picture: the time from starting it, in seconds, and its peak resident
/// memory then, in KiB.
struct FirstPicture {
    double seconds = 0.0;
    std::int64_t peakKiB = 0;
};

/// What the flight programs report.
struct FlightReport {
    FlightFigures figures;
    std::int64_t peakKiB = 0;
    std::size_t frames = 0;
    std::string error;
};

/// The climb counted under callgrind: a strong rocket's first frames from lift-off, on a seed of its own.
constexpr int kClimbFrames = 3000;
constexpr std::uint64_t kClimbSeed = 3;

/// Runs each measurement in a program of its own, so that none inherits another's memory or pictures.
/// The programs are found in the build folder beside the benchmark.
class Measures {
  public:
    explicit Measures(std::filesystem::path buildFolder) : _build(std::move(buildFolder)) {}

    /// Median start to first picture of the game and of the empty window, over runs taken in turn.
    std::optional<FirstPicture> gameStart(std::string& error) const;
    std::optional<FirstPicture> emptyWindowStart(std::string& error) const;
    /// A flight to Mars by this benchmark's own flight mode, drawn (software GL) or not; timed frame by
    /// frame, or only as a whole (see `Pilot::timeEachFrame`).
    FlightReport flight(bool drawn, bool timeEachFrame = true) const;
    /// Twelve seconds in the hangar, touching nothing, drawn with software GL.
    FlightReport idleHangar() const;
    /// The processor time of the empty window at 30 frames a second, in cores, over `kWindowFrames`
    /// frames after its first.
    std::optional<double> emptyWindowCores(std::string& error) const;
    /// Machine instructions a frame of the climb, counted by callgrind over the frames alone, so that a busy
    /// machine counts the same.
    std::optional<double> climbInstructions(std::string& error) const;
    /// The bytes `cmake --install` puts down.
    std::optional<std::uintmax_t> installedBytes(std::string& error) const;
    /// The bytes of every file the web page loads (the served folder of the web build).
    std::optional<std::uintmax_t> webPageBytes(std::string& error) const;

    static constexpr int kLaunches = 5;
    static constexpr int kWindowFrames = 360;

  private:
    std::optional<FirstPicture> firstPicture(const std::vector<std::string>& args, std::string& error) const;
    /// Runs this benchmark's program in one of its modes of play and reads its report.
    FlightReport played(const std::vector<std::string>& mode, bool drawn) const;

    std::filesystem::path _build;
};

}  // namespace bench
