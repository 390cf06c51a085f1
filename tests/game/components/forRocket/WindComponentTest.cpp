#include "game/components/forRocket/WindComponent.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/components/forRocket/RocketFixture.h"
#include "game/components/misc/WindArrowsComponent.h"
#include "platform/core/Random.h"
#include "platform/display/MovieClip.h"

namespace velmorra {
namespace {

/// A rocket held at a chosen height, and a wind ticked by hand: the world does not step.
class WindTest : public RocketFixture {
  public:
    WindTest() {
        platform::Random::shared().seed(11);
        RocketBuilder::createRocket();
    }
    static void placeAt(double y, double rotation = 0) {
        body()->setPosition({0, y});
        body()->setRotation(rotation);
    }
    static bool arrowShown() { return part<WindArrowsComponent>("windAr")->arrow()->visible(); }
    /// Ticks until the first gust is drawn; the rotation is then that of the draw's own tick.
    void waitForDraw() {
        for (int i = 0; i < kFirstDelay; ++i) {
            wind.onTick(0);
        }
    }
    static constexpr int kFirstDelay = 120;
    /// Degrees; the body keeps its angle as a float.
    static constexpr double kAngleTolerance = 1e-4;
    WindComponent wind;
};

struct BandCase {
    double y;  // px
    int band;
    double minPower, maxPower;
};

TEST_F(WindTest, BandsCoverFiveThousandPixelsAndTheUpperSkyIsCalm) {
    const BandCase cases[] = {
        {300, 0, 0, 0},         {-4999, 0, 0, 0},       {-5000, 1, 0.05, 0.3},
        {-14999, 2, 0.05, 0.3}, {-15000, 3, 0.1, 0.35}, {-30000, 6, 0.15, 0.4},
        {-44999, 8, 0.2, 0.5},  {-45000, 9, 0, 0},      {-62000, 12, 0, 0},
    };
    for (const BandCase& c : cases) {
        const int band = WindComponent::bandAt(c.y);
        const WindComponent::Range range = WindComponent::rangeOf(band);
        EXPECT_EQ(band, c.band) << c.y;
        EXPECT_DOUBLE_EQ(range.minPower, c.minPower) << c.y;
        EXPECT_DOUBLE_EQ(range.maxPower, c.maxPower) << c.y;
        EXPECT_EQ(range.calm(), c.maxPower == 0) << c.y;
    }
}

TEST_F(WindTest, AGustTurnsTheNoseTowardItsSideOfTheHorizonOnceADrawTick) {
    placeAt(-6000);
    waitForDraw();
    EXPECT_EQ(wind.delay(), 0);
    wind.onTick(0);
    // The gust is drawn and turns in the same tick; its strength stays for the whole gust.
    EXPECT_EQ(wind.delay(), -1);
    const double power = wind.power;
    EXPECT_GE(std::fabs(power), 0.05);
    EXPECT_LT(std::fabs(power), 0.3);
    EXPECT_NEAR(body()->rotation(), power, kAngleTolerance);
    EXPECT_TRUE(arrowShown());
    const int left = wind.duration();
    EXPECT_GE(left, WindComponent::MIN_DUR - 1);
    EXPECT_LT(left, WindComponent::MIN_DUR + WindComponent::DUR_MOD);

    // Reckoned by hand: the nose (rotation - 90, into -180..180) moves `power` toward the horizon on
    // the gust's side; the result lies in -90..270. The body keeps its angle in single precision.
    struct Turn {
        double rotation, power, after;
    };
    const Turn turns[] = {
        {0, 0.3, 0.3}, {100, 0.3, 99.7}, {0, -0.3, -0.3}, {200, 0.3, 199.7}, {-100, -0.3, 260.3}};
    for (const Turn& t : turns) {
        placeAt(-6000, t.rotation);
        wind.power = t.power;
        wind.onTick(0);
        EXPECT_NEAR(body()->rotation(), t.after, kAngleTolerance) << t.rotation << " " << t.power;
    }
    EXPECT_EQ(wind.duration(), left - 5);
}

TEST_F(WindTest, AGustEndsInAShortPauseAndHoldsStillWhileTheRocketIsLow) {
    placeAt(-6000);
    waitForDraw();
    wind.onTick(0);
    const int left = wind.duration();
    placeAt(-999, 10);
    wind.onTick(0);
    EXPECT_EQ(wind.duration(), left) << "paused below 1000 px";
    EXPECT_NEAR(body()->rotation(), 10, kAngleTolerance);

    placeAt(-6000, 10);
    wind.power = 0;  // a gust of no strength still runs its course
    for (int i = 0; i < left; ++i) {
        wind.onTick(0);
    }
    EXPECT_NEAR(body()->rotation(), 10, kAngleTolerance);
    EXPECT_EQ(wind.duration(), 0);
    EXPECT_TRUE(arrowShown());
    wind.onTick(0);
    EXPECT_FALSE(arrowShown());
    EXPECT_GE(wind.delay(), WindComponent::MIN_DELAY);
    EXPECT_LT(wind.delay(), WindComponent::MIN_DELAY + WindComponent::DELAY_MOD);
}

TEST_F(WindTest, ADrawInACalmBandWaitsLongAndADueGustWaitsForTheRocket) {
    placeAt(-500);
    waitForDraw();
    for (int i = 0; i < 10; ++i) {
        wind.onTick(0);
    }
    EXPECT_EQ(wind.delay(), 0) << "due, but the rocket is below 1000 px";
    EXPECT_EQ(wind.lastJ, -1);

    placeAt(-4999);
    wind.onTick(0);
    EXPECT_EQ(wind.lastJ, 0);
    EXPECT_FALSE(arrowShown());
    EXPECT_NEAR(body()->rotation(), 0, kAngleTolerance);
    EXPECT_GE(wind.delay(), 1045);
    EXPECT_LE(wind.delay(), 1074);
}

}  // namespace
}  // namespace velmorra
