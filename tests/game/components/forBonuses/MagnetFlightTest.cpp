#include <gtest/gtest.h>

#include "game/FlightFixture.h"
#include "game/builders/BonusBuilder.h"
#include "game/components/forBonuses/BonusComponent.h"
#include "game/components/forObjects/AiOjectsSpawnComponent.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/parts/PartsManager.h"

namespace velmorra {
namespace {

using platform::Point;

/// A flight whose rocket carries a magnet of 150 px reach, pulling 10 px a tick more than the default parts
/// do, which no part of the game gives, with nothing spawned.
class MagnetFlightTest : public FlightFixture {
  protected:
    void SetUp() override {
        FlightFixture::SetUp();
        auto& parts = *RocketInfo::info().parts;
        ASSERT_EQ(parts.getStat("gather"), 0) << "no part of the default rocket gathers";
        basePull = parts.getStat("gather_power");
        parts.addStat("gather", 150);
        parts.addStat("gather_power", 10);
        launch();
        auto spawner = platform::lookup<AiOjectsSpawnComponent>("game", "spawn");
        ASSERT_TRUE(spawner);
        spawner->clearAll();
        flight()->removeComponent("spawn");
    }

    /// px a tick that the default rocket's parts give, with no reach to use it.
    double basePull = 0;
};

TEST_F(MagnetFlightTest, APickupWithinReachIsDrawnInAndPaysOnce) {
    EXPECT_DOUBLE_EQ(BonusComponent::magnet().radius, 150);
    EXPECT_DOUBLE_EQ(BonusComponent::magnet().power, basePull + 10);
    placeRocket({0, -6000});
    const Point r = rocketBody()->position();
    const auto near = BonusBuilder::instance().createBonus("bns.SMoneyImg", r + Point{140, 0});
    const auto far = BonusBuilder::instance().createBonus("bns.MMoneyImg", r + Point{-400, 0});
    const Point farAt = far->component<platform::PhysicsBodyComponent>("Spatial")->position();
    ASSERT_TRUE(runUntil([&] { return near->isDestroyed(); }, 30)) << "drawn in to the rocket and taken";
    EXPECT_EQ(RocketInfo::statistic()._moneyFromPickups->getValue(), 50);
    EXPECT_EQ(RocketInfo::statistic()._moneyGathered->getValue(), 1);
    host->runFrames(10);
    EXPECT_EQ(RocketInfo::statistic()._moneyGathered->getValue(), 1);
    EXPECT_FALSE(far->isDestroyed());
    EXPECT_EQ(far->component<platform::PhysicsBodyComponent>("Spatial")->position(), farAt)
        << "out of reach, nothing pulls";
}

}  // namespace
}  // namespace velmorra
