// The flight's bookkeeper stepped tick by tick on a real flight held still by the pause.

#include "game/components/gameHelpers/HeightAnsStatisticComponent.h"

#include <gtest/gtest.h>

#include "game/FlightFixture.h"
#include "game/Level.h"
#include "game/builders/GameBuilder.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/checkpoints/ChechpointsManager.h"

namespace velmorra {
namespace {

class HeightAnsStatisticTest : public FlightFixture {
  protected:
    void SetUp() override {
        FlightFixture::SetUp();
        launch();
        game->setPause(true);
        statistic = flight()->component<HeightAnsStatisticComponent>("statistic");
        ASSERT_TRUE(statistic);
    }

    /// One tick with the rocket at altitude `px` (int(195 - y)) climbing at `climb` px/s.
    void tickAt(double y, double climb = 0) {
        placeRocket({0, y});
        rocketBody()->setLinearVelocity({0, -climb});
        statistic->onTick(1.0 / 30);
    }
    static std::size_t pendingInSky() {
        return RocketInfo::info().checkpt->getCheckpoints(Level::SKY)->size();
    }

    static GameStatistic& stats() { return RocketInfo::statistic(); }
    std::shared_ptr<HeightAnsStatisticComponent> statistic;
};

TEST_F(HeightAnsStatisticTest, OneCheckpointATickFromTheFirstAtItsHeight) {
    tickAt(195 - 1999);
    EXPECT_DOUBLE_EQ(stat(stats()._moneyForCheckPoints), 0);
    tickAt(-1805);  // 2000 px
    EXPECT_DOUBLE_EQ(stat(stats()._moneyForCheckPoints), 20);

    // 5000 px passes the 3000 and 5000 checkpoints at once: they are paid on two ticks.
    tickAt(195 - 5000);
    EXPECT_DOUBLE_EQ(stat(stats()._moneyForCheckPoints), 60);
    tickAt(195 - 5000);
    EXPECT_DOUBLE_EQ(stat(stats()._moneyForCheckPoints), 120);
    tickAt(195 - 5000);
    EXPECT_DOUBLE_EQ(stat(stats()._moneyForCheckPoints), 120);
    EXPECT_EQ(pendingInSky(), 7U);
}

TEST_F(HeightAnsStatisticTest, TheSkyEndsStrictlyAboveItsHeight) {
    tickAt(-59805.5);  // 60000 px
    EXPECT_EQ(Level::instance().level(), Level::SKY);
    EXPECT_FALSE(GameBuilder::state()._changing);
    tickAt(-59806.01);  // 60001 px once the world has rounded it to single precision
    EXPECT_EQ(Level::instance().level(), Level::SPACE);
    EXPECT_TRUE(GameBuilder::state()._changing);
    EXPECT_NEAR(rocketBody()->position().y, -62000, 0.01);
}

TEST_F(HeightAnsStatisticTest, SpeedCountsOnlyInTheSkyAndStopFreezesEverything) {
    const std::int32_t ticks = stats().realtime();
    tickAt(195 - 1000, 500);
    EXPECT_NEAR(stat(stats()._maxSpeed), 500, 0.01);  // velocities are single precision in the world
    EXPECT_EQ(stats().realtime(), ticks + 1);

    GameBuilder::state()._changing = true;  // a switch under way asks for no other
    Level::instance().setLevel(Level::SPACE);
    tickAt(195 - 1000, 900);
    EXPECT_NEAR(stat(stats()._maxSpeed), 500, 0.01);  // velocities are single precision in the world
    EXPECT_EQ(Level::instance().level(), Level::SPACE);

    statistic->stop();
    tickAt(195 - 1000, 900);
    EXPECT_EQ(stats().realtime(), ticks + 2);
}

}  // namespace
}  // namespace velmorra
