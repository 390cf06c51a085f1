/*
 * Feeds interleaved stereo buffers through a fresh limiter and checks both the samples rewritten
 * in place and the gain it reports. Quiet input passes unchanged, a single over pulls both sides
 * down and decays back, and a sustained over stays held from call to call.
 */
#include "platform/sound/MixLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t kReleaseFrames = 4410;  // 100 ms at 44.1 kHz
const float kCeiling = static_cast<float>(MixLimiter::kCeiling);

TEST(MixLimiterTest, LeavesWhatStaysUnderTheCeilingBitForBit) {
    MixLimiter limiter;
    std::vector<float> mix = {0.0F, -0.0F, 0.5F, -0.5F, 0.891F, -0.891F, 1e-30F, 0.25F, 0.7F};
    const std::vector<float> before = mix;
    limiter.process(mix);
    EXPECT_EQ(mix, before) << "the odd last sample included";
    EXPECT_EQ(limiter.gain(), 1.0);
}

TEST(MixLimiterTest, AnOverIsCutAtOnceOnBothSidesAndWonBackOverTheRelease) {
    MixLimiter limiter;
    // A steady 0.5 with one frame at twice full scale on the left.
    std::vector<float> mix(2 * (3 * 44100), 0.5F);
    mix[200] = 2.0F;
    mix[201] = -1.0F;
    limiter.process(mix);

    EXPECT_FLOAT_EQ(mix[198], 0.5F) << "nothing before the over changes";
    EXPECT_FLOAT_EQ(mix[200], kCeiling);
    EXPECT_FLOAT_EQ(mix[201], -kCeiling / 2.0F) << "the right side is cut alike";
    const auto loudest = std::max_element(mix.begin(), mix.end(),
                                          [](float a, float b) { return std::fabs(a) < std::fabs(b); });
    EXPECT_LE(std::fabs(*loudest), kCeiling);

    // Gain right after the over: ceiling / 2; one release time later the cut has shrunk to 1/e of itself.
    const double cut = 1.0 - MixLimiter::kCeiling / 2.0;
    // The index is the left sample 4410 frames after the over; dividing by the 0.5 input gives the
    // gain itself.
    EXPECT_NEAR(mix[200 + 2 * kReleaseFrames] / 0.5, 1.0 - cut / std::exp(1.0), 1e-3);
    // Ten release times leave e^-10, about 0.000045, of the cut, inside the tolerance.
    EXPECT_NEAR(mix[200 + 2 * 10 * kReleaseFrames] / 0.5, 1.0, 1e-4);
    EXPECT_FLOAT_EQ(mix.back(), 0.5F) << "back at unity, bit for bit, within three seconds";
    // Exact equality needs the remainder closed outright: 30 release times of pure decay would
    // still leave about 1e-13 of the cut.
    EXPECT_EQ(limiter.gain(), 1.0);
}

TEST(MixLimiterTest, ASustainedOverIsHeldAtTheCeilingAcrossCalls) {
    MixLimiter limiter;
    // The limiter outlives each buffer, so its gain must carry over between calls.
    for (int call = 0; call < 3; ++call) {
        std::vector<float> mix(2 * 512, -1.6F);
        limiter.process(mix);
        for (float sample : mix) {
            ASSERT_GE(sample, -kCeiling);
        }
        EXPECT_FLOAT_EQ(mix.back(), -kCeiling);
    }
}

}  // namespace
}  // namespace platform
