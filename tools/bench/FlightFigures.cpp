/*
 * Boils the frame costs of one flight down to the ratios and extremes it is judged by. figuresOf
 * derives averages from the record's totals, then asks lateOverEarly about Sky and Space in turn,
 * which filters out one stage's frames and compares medians of block means from its two ends.
 * Nothing is kept between calls.
 */
#include "FlightFigures.h"

#include <algorithm>

namespace bench {

namespace {

constexpr std::size_t kBlockFrames = 100;
constexpr double kFramesPerSecond = 30.0;
constexpr double kNanosecondsPerMs = 1e6;

double medianBlockCost(const std::vector<std::int64_t>& costs, std::size_t from, std::size_t to) {
    std::vector<double> blocks;
    // Only whole blocks count, and a remainder under 100 frames is dropped. A 1500-frame stretch
    // gives 15 blocks, so the element picked at index 7 is their true middle.
    for (std::size_t start = from; start + kBlockFrames <= to; start += kBlockFrames) {
        std::int64_t sum = 0;
        for (std::size_t i = start; i < start + kBlockFrames; ++i) {
            sum += costs[i];
        }
        blocks.push_back(static_cast<double>(sum) / static_cast<double>(kBlockFrames));
    }
    if (blocks.empty()) {
        return 0.0;
    }
    std::nth_element(blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(blocks.size() / 2),
                     blocks.end());
    return blocks[blocks.size() / 2];
}

}  // namespace

double lateOverEarly(const std::vector<FrameCost>& frames, Stage stage) {
    std::vector<std::int64_t> costs;
    for (const FrameCost& frame : frames) {
        if (frame.stage == stage) {
            costs.push_back(frame.threadNanoseconds);
        }
    }
    // At exactly 3300 frames the early stretch is frames 300 to 1799 and the late one 1800 to
    // 3299, so the two never overlap.
    if (costs.size() < kSettleFrames + 2 * kStretchFrames) {
        return 0.0;
    }
    const double early = medianBlockCost(costs, kSettleFrames, kSettleFrames + kStretchFrames);
    const double late = medianBlockCost(costs, costs.size() - kStretchFrames, costs.size());
    // Frames flown without per-frame timing carry a thread time of 0, which makes early 0 and the
    // answer 0 rather than a division by zero.
    return early > 0.0 ? late / early : 0.0;
}

FlightFigures figuresOf(const FlightRecord& record) {
    FlightFigures figures;
    if (record.frames.empty() || record.wallSeconds <= 0.0) {
        return figures;
    }
    const double gameSeconds = static_cast<double>(record.frames.size()) / kFramesPerSecond;
    figures.timesRealTime = gameSeconds / record.cpuSeconds;
    figures.timesRealTimeByWall = gameSeconds / record.wallSeconds;
    figures.cores = record.cpuSeconds / gameSeconds;
    const auto frames = static_cast<double>(record.frames.size());
    figures.drawsPerFrame = static_cast<double>(record.draws) / frames;
    figures.blendedScreensPerFrame = record.blendedScreens / frames;
    for (const auto& [stage, name] : {std::pair{Stage::Sky, "sky"}, std::pair{Stage::Space, "space"}}) {
        const double ratio = lateOverEarly(record.frames, stage);
        // A ratio of 0 cannot beat the initial 0, so the stage's name stays empty when neither
        // stage could be compared.
        if (ratio > figures.lateOverEarly) {
            figures.lateOverEarly = ratio;
            figures.lateOverEarlyStage = name;
        }
    }
    const auto slowest =
        std::max_element(record.frames.begin(), record.frames.end(),
                         [](const auto& a, const auto& b) { return a.nanoseconds < b.nanoseconds; });
    figures.slowestFrameMs = static_cast<double>(slowest->nanoseconds) / kNanosecondsPerMs;
    const auto dearest = std::max_element(
        record.frames.begin(), record.frames.end(),
        [](const auto& a, const auto& b) { return a.threadNanoseconds < b.threadNanoseconds; });
    figures.slowestFrameCpuMs = static_cast<double>(dearest->threadNanoseconds) / kNanosecondsPerMs;
    return figures;
}

}  // namespace bench
