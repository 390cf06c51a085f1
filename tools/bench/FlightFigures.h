#pragma once

#include <string>

#include "FlightRecord.h"

namespace bench {

/// The figures a flight is judged by.
struct FlightFigures {
    /// Game time flown per second of processor time, and per second of wall time, which a busy machine
    /// lowers.
    double timesRealTime = 0.0;
    double timesRealTimeByWall = 0.0;
    /// The dearest of the stages' late frames against their early ones (mean cost of a frame).
    double lateOverEarly = 0.0;
    std::string lateOverEarlyStage;
    double slowestFrameMs = 0.0;
    /// The same by the processor time of the game's thread, which a busy machine does not stretch.
    double slowestFrameCpuMs = 0.0;
    /// Processor time at 30 frames a second, in cores.
    double cores = 0.0;
    /// The renderer's calls and the screens painted with blending, a frame, when drawn.
    double drawsPerFrame = 0.0;
    double blendedScreensPerFrame = 0.0;
};

/// Frames of a stage left out at its start, while the move into it settles; and the length of the early
/// and late stretches compared, in frames.
constexpr std::size_t kSettleFrames = 300;
constexpr std::size_t kStretchFrames = 1500;

FlightFigures figuresOf(const FlightRecord& record);

/// The late stretch of a stage's frames against its early one: the median processor time of 100-frame
/// blocks in each, so that a stray slow frame does not decide it. 0 when the stage is too short to tell.
double lateOverEarly(const std::vector<FrameCost>& frames, Stage stage);

}  // namespace bench
