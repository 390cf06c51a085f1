/*
 * Checks the smoke emitter puff by puff: the ranges a new puff is drawn from, and how many are
 * alive while it runs and after it stops. A clock sets how many puffs a step adds, and that same
 * step already ages and moves them, so the first values seen are one step old. The random numbers
 * are seeded, which keeps the samples the same from run to run.
 */
#include "particles/SmokeEmitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/assets/AssetLibrary.h"
#include "platform/core/Random.h"
#include "platform/core/Run.h"
#include "platform/device/TempFolder.h"
#include "platform/display/BitmapData.h"
#include "platform/particles/SteadyClock.h"
#include "support/display/BitmapHolder.h"

namespace velmorra {
namespace {

/// A run whose asset library holds a 20 by 20 "SmokeImg"; its pixels are never read.
struct SmokeEmitterTest : ::testing::Test {
    SmokeEmitterTest() {
        // The manifest must be written before load() reads it, and both come before a test makes
        // its emitter.
        folder.write("manifest.json", R"({"pictures": {"SmokeImg": {"file": "SmokeImg.png",
            "width": 20, "height": 20, "originX": 10, "originY": 10, "scale": 2}},
            "sounds": {}, "clips": [], "font": "font.ttf"})");
        platform::AssetLibrary::instance().load(folder.path());
        platform::Random::shared().seed(3);
    }

    TempFolder folder;
    platform::Run run;
};

TEST_F(SmokeEmitterTest, NewPuffsAreDrawnAtNothingJustBelowThePointWithinTheirRanges) {
    // 500 puffs in one step give a broad sample of each range.
    SmokeEmitter smoke(std::make_shared<platform::SteadyClock>(500));
    const platform::Point start{30, 40};
    smoke.setPosition(start);
    smoke.step();
    ASSERT_EQ(smoke.particles().size(), 500U);
    std::shared_ptr<platform::BitmapData> picture;
    for (const platform::Particle& puff : smoke.particles()) {
        EXPECT_EQ(puff.scale, 0);
        EXPECT_GE(puff.initialScale, 0.6);
        EXPECT_LT(puff.initialScale, 1.4);
        // Life 20 give or take 5, less this step's ageing.
        EXPECT_GE(puff.initialLife, 15);
        EXPECT_LT(puff.initialLife, 25);
        EXPECT_DOUBLE_EQ(puff.life, puff.initialLife - 1);
        // Moved by one step of its damped velocity: 0.9 of 2.5 to 5 px, 60 to 120 degrees from +x.
        const platform::Point moved{puff.x - start.x, puff.y - start.y};
        EXPECT_GE(moved.length(), 2.25 - 1e-12);
        EXPECT_LT(moved.length(), 4.5);
        // y grows downward, so 60 to 120 degrees points below the start, up to 30 degrees to
        // either side.
        const double heading = std::atan2(moved.y, moved.x) * 180 / std::numbers::pi;
        EXPECT_GE(heading, 60 - 1e-9);
        EXPECT_LT(heading, 120);
        EXPECT_EQ(puff.rotation, 0);
        const auto holder = std::dynamic_pointer_cast<BitmapHolder>(puff.image);
        ASSERT_TRUE(holder);
        ASSERT_TRUE(holder->bitmapData());
        picture = picture ? picture : holder->bitmapData();
        EXPECT_EQ(holder->bitmapData(), picture) << "one picture for all puffs";
    }
}

TEST_F(SmokeEmitterTest, TheGamesSmokeKeepsAtMostEightPuffsAndDiesOutInEightStepsOnceStopped) {
    SmokeEmitter smoke(std::make_shared<platform::SteadyClock>(1), 4);
    std::size_t most = 0;
    for (int step = 0; step < 500; ++step) {
        smoke.step();
        most = std::max(most, smoke.particles().size());
    }
    // With one new puff a step, at most 8 alive fits lives of no more than 8 steps; the lower
    // bound catches puffs that die too soon.
    EXPECT_LE(most, 8U);
    EXPECT_GE(most, 6U);
    // stop() ends new puffs but leaves the live ones, which still need step() to age and
    // disappear.
    smoke.stop();
    for (int step = 0; step < 8; ++step) {
        smoke.step();
    }
    EXPECT_TRUE(smoke.particles().empty());
}

}  // namespace
}  // namespace velmorra
