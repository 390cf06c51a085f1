#pragma once

#include <span>

namespace platform {

/// Keeps the mixer's sum under full scale. When the passes together would go over the ceiling, the whole
/// mix is turned down at that very frame, both sides alike so that nothing shifts across, and comes back
/// up over the release time. Below the ceiling, with the gain back at unity, every sample passes unchanged.
/// A pile-up of loud effects (a break-up sets off several explosions in one tick) then sounds loud rather
/// than torn.
class MixLimiter {
  public:
    /// The loudest a sample may be: -1 dBFS.
    static constexpr double kCeiling = 0.8912509381337456;
    /// How long the gain takes to win back most (1 - 1/e) of a cut.
    static constexpr double kReleaseMs = 100.0;

    /// Limits interleaved stereo (left, right, left, ...) in place; a trailing odd sample is left alone.
    void process(std::span<float> interleavedStereo);
    /// The gain now: 1 when nothing is held down.
    double gain() const { return _gain; }

  private:
    double _gain = 1.0;
};

}  // namespace platform
