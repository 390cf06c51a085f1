// Real flights with a challenge selected from the fixture table: what the flight, the rocket and the
// result panel ask of the challenge, and what they tell it.

#include <gtest/gtest.h>

#include "game/FlightFixture.h"
#include "game/Level.h"
#include "game/builders/ObstacleBuilder.h"
#include "game/builders/RocketDestruction.h"
#include "game/components/forObjects/ObstacleEngineComponent.h"
#include "game/components/forObjects/WorldLinks.h"
#include "game/components/forRocket/EngineComponent.h"
#include "game/components/forRocket/HPComponent.h"
#include "game/components/forRocket/InputManager.h"
#include "game/components/gui/UIComponent.h"
#include "game/components/gui/radar/RadarComponent.h"
#include "game/components/misc/ArrowsComponent.h"
#include "game/components/misc/CameraComponent.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/challenges/ChallengesManager.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "screen/HelpPage.h"

namespace velmorra {
namespace {

class FlightChallengeTest : public FlightFixture {
  protected:
    FlightChallengeTest() {
        challengesTable = std::string(VELMORRA_SOURCE_DIR) + "/tests/fixtures/challenges/challenges.xml";
    }
    void TearDown() override {
        if (const auto& challenges = RocketInfo::info().challenges) {
            challenges->setSelected(nullptr);
        }
        FlightFixture::TearDown();
    }

    /// Selects the fixture row `id` for the next flight; `pageSeen` lets the countdown run through.
    static std::shared_ptr<BaseChallenge> select(const std::string& id, bool pageSeen = true) {
        const auto& challenges = RocketInfo::info().challenges;
        for (const auto& each : challenges->challanges()) {
            if (each->id() == id) {
                challenges->setSelected(each);
                UserData::instance().setData(HelpPage::seenKey(each->type()), pageSeen);
                return each;
            }
        }
        ADD_FAILURE() << id;
        return nullptr;
    }
    static std::shared_ptr<UIComponent> display() { return platform::lookup<UIComponent>("game", "ui"); }
};

TEST_F(FlightChallengeTest, CargoWeighsOnTheRocketAndItsPageHoldsTheCountdown) {
    select("haul", false);  // 3000 of weight, no fuel factor
    const double weight = PartsManager::instance()->getStatValue(PartStats::WEIGHT);
    game->startGame();
    EXPECT_NEAR(rocketBody()->mass(), (weight + 3000) / 1000, 1e-4);

    ASSERT_TRUE(runUntil([] { return display()->isHelpShowing(); }, 60));
    EXPECT_EQ(display()->helpType(), "cargo");
    host->runFrames(100);
    EXPECT_FALSE(RocketBuilder::state().started);
}

TEST_F(FlightChallengeTest, CargoWithoutAFuelFactorBurnsNothing) {
    select("haul");
    launch();
    EXPECT_DOUBLE_EQ(platform::lookup<EngineComponent>("Rocket", "Engine")->fuelCost(), 0);
    // Without a radar nothing empties its list, so nothing is kept for it.
    WorldLinks::pushRadar(RadarObject::OBSTACLE, {10, 20});
    EXPECT_TRUE(RadarComponent::objects().empty());
}

TEST_F(FlightChallengeTest, MissileWeakensTheRocketPointsItsArrowsAndFailsWithTheHead) {
    const auto ram = select("ram");
    launch();
    EXPECT_DOUBLE_EQ(platform::lookup<HPComponent>("Rocket", "HP")->maxHP(),
                     PartsManager::instance()->getStat(PartStats::HP) / 10);
    // The fresh rocket has no radar part; the arrows bring one all the same.
    const auto radar = platform::lookup<RadarComponent>("game", "radar");
    ASSERT_TRUE(radar);
    EXPECT_TRUE(radar->displayArrows);
    // The blip joins the radar's list for its next pass, after the missile's target.
    WorldLinks::pushRadar(RadarObject::OBSTACLE, {10, 20});
    ASSERT_FALSE(RadarComponent::objects().empty());
    EXPECT_EQ(RadarComponent::objects().back().position, (platform::Point{10, 20}));
    const auto arrows = platform::lookup<ArrowsComponent>("Rocket", "arrows");
    ASSERT_TRUE(arrows);
    EXPECT_FALSE(arrows->hor);
    EXPECT_TRUE(flight()->hasComponent("spawn"));

    RocketDestruction::fullRocketDestroy();
    ASSERT_TRUE(runUntil([&] { return ram->failed; }, 30));
    EXPECT_FALSE(ram->completed);
}

TEST_F(FlightChallengeTest, SpeedRaceStreamsNoWorldAndRaisesTheCameraFloor) {
    select("dash");
    game->startGame();
    EXPECT_FALSE(flight()->hasComponent("spawn"));
    EXPECT_DOUBLE_EQ(platform::lookup<CameraComponent>("Rocket", "Camera")->minPosShift, 150);
    const auto arrows = platform::lookup<ArrowsComponent>("Rocket", "arrows");
    ASSERT_TRUE(arrows);
    EXPECT_TRUE(arrows->hor);
}

TEST_F(FlightChallengeTest, TransfersTellTheStageAndTheResultPaysTheCompletedRun) {
    const auto abyss = select("abyss");
    launch();
    // A hovering challenge checkpoint lifts against each stage's own pull once its transfer is over.
    const auto checkpoint =
        ObstacleBuilder::instance().createObstacle("obs.NLOInfoImg", {300, -2000}, "Checkpoint");
    ASSERT_TRUE(checkpoint);
    const auto hover = checkpoint->component<ObstacleEngineComponent>("Engine");
    ASSERT_TRUE(hover);
    const double mass = checkpoint->component<platform::PhysicsBodyComponent>("Spatial")->mass();
    ASSERT_GT(mass, 0);
    host->runFrames(1);
    EXPECT_DOUBLE_EQ(hover->power, mass * 9.81);
    placeRocket({0, -59900});  // above the sky's 60000 px
    ASSERT_TRUE(runUntil([] { return Level::instance().level() == Level::SPACE; }, 5));
    finishTransfer();
    EXPECT_DOUBLE_EQ(hover->power, 0);
    WorldLinks::submitToChallenge("hole");
    EXPECT_FALSE(abyss->completed);
    placeRocket({0, -57000});
    ASSERT_TRUE(runUntil([] { return Level::instance().level() == Level::SKY; }, 5));
    finishTransfer();
    EXPECT_TRUE(abyss->completed);
    EXPECT_DOUBLE_EQ(hover->power, mass * 9.81);

    const double jobs = stat(RocketInfo::statistic().jobs);
    InputManager::flags().downmove = true;
    placeRocket(kOnThePad);
    ASSERT_TRUE(runUntil([] { return flight()->hasComponent("result"); }, 400));
    InputManager::flags().downmove = false;
    EXPECT_TRUE(abyss->wasCompleted());
    EXPECT_EQ(stat(RocketInfo::statistic().jobs), jobs + 1);
}

}  // namespace
}  // namespace velmorra
