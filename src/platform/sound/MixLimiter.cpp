#include "platform/sound/MixLimiter.h"

#include <algorithm>
#include <cmath>

#include "platform/sound/SoundMixer.h"

namespace platform {

namespace {
constexpr double kMsPerSecond = 1000.0;
/// The share of the remaining cut won back in one frame.
const double kReleasePerFrame =
    1.0 - std::exp(-kMsPerSecond / (MixLimiter::kReleaseMs * SoundMixer::kSampleRate));
/// Closer to unity than this, the gain snaps to it, so that quiet passages come through bit for bit.
constexpr double kUnitySnap = 1e-7;
}  // namespace

void MixLimiter::process(std::span<float> interleavedStereo) {
    const std::size_t frames = interleavedStereo.size() / 2;
    std::size_t f = 0;
    // At unity gain a frame under the ceiling passes unchanged, which is nearly always.
    if (_gain == 1.0) {
        while (f < frames && std::fabs(interleavedStereo[2 * f]) <= kCeiling &&
               std::fabs(interleavedStereo[2 * f + 1]) <= kCeiling) {
            ++f;
        }
    }
    for (; f < frames; ++f) {
        float& left = interleavedStereo[2 * f];
        float& right = interleavedStereo[2 * f + 1];
        _gain += (1.0 - _gain) * kReleasePerFrame;
        if (1.0 - _gain < kUnitySnap) {
            _gain = 1.0;
        }
        const double peak =
            std::max(std::fabs(static_cast<double>(left)), std::fabs(static_cast<double>(right)));
        if (peak * _gain > kCeiling) {
            _gain = kCeiling / peak;
        }
        left = static_cast<float>(left * _gain);
        right = static_cast<float>(right * _gain);
    }
}

}  // namespace platform
