#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

/// The stages of the world, in the order a flight meets them.
enum class Stage { Sky, Space, Mars };

/// What one frame of a flight cost: its stage, its wall time, and the processor time of the game's thread,
/// in nanoseconds. A busy machine stretches the first; the second is the game's own work.
struct FrameCost {
    Stage stage;
    std::int64_t nanoseconds;
    std::int64_t threadNanoseconds;
};

/// Frames between two readings of the memory held: one second of game time.
constexpr std::size_t kMemoryEveryFrames = 30;

/// One measured flight, from the end of the countdown to the last frame flown on Mars.
struct FlightRecord {
    std::vector<FrameCost> frames;
    /// Wall and processor time over those frames, in seconds; the processor time counts every thread.
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    /// The most resident memory seen over the flight, read every `kMemoryEveryFrames` frames, and the
    /// process's peak since it started, loading included; in KiB.
    std::int64_t peakKiB = 0;
    std::int64_t processPeakKiB = 0;
    /// Resident memory every `kMemoryEveryFrames` frames of the flight, in KiB.
    std::vector<std::int64_t> residentKiB;
    /// The renderer's calls and the screens painted with blending, summed over the drawn frames.
    std::int64_t draws = 0;
    double blendedScreens = 0.0;
    /// "" when the flight reached Mars, else why not.
    std::string error;
};

}  // namespace bench
