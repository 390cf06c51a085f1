/*
 * Covers what a pick-up does when the rocket touches it and how the magnet draws it in. The tests
 * place a pick-up, let the physics world step through tick, and then read the statistics, the
 * rocket's components or the pick-up's position. Most of them put rocket and pick-up both at the
 * origin, so the first tick already brings the touch. Components that a reward acts on are added
 * to the rocket before that tick.
 */
#include "game/components/forBonuses/BonusComponent.h"

#include <gtest/gtest.h>

#include "game/components/forBonuses/PickupFixture.h"
#include "game/components/forRocket/BoosterComponent.h"
#include "game/components/forRocket/EngineComponent.h"
#include "info/GameStatistic.h"

namespace velmorra {
namespace {

class BonusComponentTest : public PickupFixture {
  protected:
    // Without a position the pick-up lands on the origin, the spot where the tests put the
    // rocket's body.
    std::shared_ptr<platform::Entity> pickup(const char* key, platform::Point at = {}) {
        return BonusBuilder::instance().createBonus(key, at);
    }
    double pickupMoney() { return stats()._moneyFromPickups->getValue(); }
    double gathered() { return stats().totalImesGathered->getValue(); }
};

// Both named parts of the rocket's body cover the pick-up, so one step reports two touches. Only
// the first may pay: 50 in money and a count of 1, not 100 and 2.
TEST_F(BonusComponentTest, TwoRocketPartsInOneStepPayOnceAndThePickupGoesInTheSameTick) {
    giveRocketBody({0, 0});
    const auto money = pickup("bns.SMoneyImg");
    tick();
    EXPECT_EQ(pickupMoney(), 50);
    EXPECT_EQ(stats()._moneyGathered->getValue(), 1);
    EXPECT_EQ(gathered(), 1);
    EXPECT_TRUE(money->isDestroyed());
    EXPECT_EQ(find("bonus1"), nullptr);
}

TEST_F(BonusComponentTest, ATouchAfterTheRewardPaysNothingEvenWhileThePickupLingers) {
    // With no destroyer the entity outlives its reward, which leaves it in the world for a second
    // touch. What stops a second payment is that the "bonus" component is gone.
    game->removeComponent("destroyer");
    const auto rocketBody = giveRocketBody({0, 0});
    const auto money = pickup("bns.VBMoneyImg");
    tick();
    ASSERT_FALSE(money->isDestroyed());
    EXPECT_FALSE(money->hasComponent("bonus"));
    // The rocket has to leave and come back, since bodies that stay in contact begin no new touch.
    rocketBody->setPosition({1000, 0});
    tick();
    rocketBody->setPosition({0, 0});
    tick();
    EXPECT_EQ(pickupMoney(), 80);
    EXPECT_EQ(gathered(), 1);
}

TEST_F(BonusComponentTest, OnlyTheRocketsPartsCollect) {
    boxBody("crate", {0, 0}, {20, 20});
    const auto money = pickup("bns.SMoneyImg");
    tick();
    EXPECT_TRUE(money->hasComponent("bonus"));
    EXPECT_EQ(pickupMoney(), 0);
}

TEST_F(BonusComponentTest, FuelFillsTheEngineToItsTankAndTheBoostersByTheirShare) {
    auto engine = std::make_shared<EngineComponent>();
    rocket->addComponent(engine, "Engine");
    auto boosters = std::make_shared<BoosterComponent>();
    rocket->addComponent(boosters, "Boosters");
    // Makes sure that a level 30 below the top is a real, positive one. The pick-up's 100 units
    // then overshoot the tank, and the engine must stop at its maximum.
    ASSERT_GT(engine->maxFuel(), 100);
    engine->setFuel(engine->maxFuel() - 30);
    // Asking for far more than fits fills the boosters to the brim, so reading the fuel back gives
    // the size of their tank.
    boosters->setFuel(1e9);
    const double tank = boosters->fuel();
    boosters->setFuel(0);
    parts().addStat("boost_refuel", 0.5);
    giveRocketBody({0, 0});
    pickup("bns.SFuelImg");
    tick();
    EXPECT_EQ(engine->fuel(), engine->maxFuel());
    // Half a unit per unit of the pick-up's 100, within the tank.
    EXPECT_EQ(boosters->fuel(), std::min(50.0, tank));
    EXPECT_EQ(stats()._fuelGathered->getValue(), 1);
}

// The boosters' refill does not hang on the engine, but the statistics do: 0.5 × 100 = 50 units
// arrive while both counters stay at 0.
TEST_F(BonusComponentTest, WithoutAnEngineFuelCountsNothingButStillFillsTheBoosters) {
    auto boosters = std::make_shared<BoosterComponent>();
    rocket->addComponent(boosters, "Boosters");
    boosters->setFuel(0);
    parts().addStat("boost_refuel", 0.5);
    giveRocketBody({0, 0});
    pickup("bns.SFuelImg");
    tick();
    EXPECT_EQ(boosters->fuel(), 50);
    EXPECT_EQ(stats()._fuelGathered->getValue(), 0);
    EXPECT_EQ(gathered(), 0);
}

TEST_F(BonusComponentTest, RepairAtFullHitPointsCountsButAddsNothing) {
    // The hit points start at their maximum of 200, so a repair has no room to add anything.
    const auto hp = giveHP(200);
    giveRocketBody({0, 0});
    pickup("bns.RepairImg");
    tick();
    EXPECT_EQ(hp->hp(), 200);
    EXPECT_EQ(stats()._repairGathered->getValue(), 1);
}

// One tick of the magnet, with the rocket at the origin. From {30, 40} the distance is 50, so a
// power of 5 moves the pick-up 3 px in x and 4 px in y, to {27, 36}. The reach excludes the radius
// itself, and the step is not shortened near the centre: 3 - 5 = -2.
struct Pull {
    const char* what;
    double radius;
    double power;
    platform::Point from;
    platform::Point to;
};
// The engine keeps positions in single precision, in metres of 30 px: the radius case uses 90 px, a
// whole 3 m, so that its distance survives the round trip exactly.
constexpr Pull kPulls[] = {
    {"within reach: closes in by the power", 100, 5, {30, 40}, {27, 36}},
    {"exactly at the radius: stays", 90, 5, {0, -90}, {0, -90}},
    {"no magnet: stays", 0, 5, {1, 0}, {1, 0}},
    {"nearer than one step: jumps past the centre", 100, 5, {3, 0}, {-2, 0}},
};

TEST_F(BonusComponentTest, TheMagnetPullsOnlyWithinItsRadius) {
    constexpr double kEnginePrecisionPx = 1e-5;
    // A rocket body without shapes, so that nothing is collected.
    rocket->addComponent(std::make_shared<platform::PhysicsBodyComponent>(manager), "Spatial");
    for (const Pull& pull : kPulls) {
        // The magnet's settings are shared by the pick-ups rather than kept in each one, so every
        // row overwrites both values before its tick.
        BonusComponent::magnet() = {pull.radius, pull.power};
        const auto money = pickup("bns.SMoneyImg", pull.from);
        tick();
        const platform::Point at = positionOf(money);
        EXPECT_NEAR(at.x, pull.to.x, kEnginePrecisionPx) << pull.what;
        EXPECT_NEAR(at.y, pull.to.y, kEnginePrecisionPx) << pull.what;
        money->destroy();
    }
}

}  // namespace
}  // namespace velmorra
