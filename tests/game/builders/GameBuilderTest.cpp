// Stage switches, the black hole's outcomes and one-shot effects in a running flight.

#include "game/builders/GameBuilder.h"

#include <gtest/gtest.h>

#include "game/FlightFixture.h"
#include "game/Level.h"
#include "game/builders/EffectsBuilder.h"
#include "game/components/forGround/AiBgComponent.h"
#include "game/components/forGround/AiGroundComponent.h"
#include "game/components/forRocket/HPComponent.h"
#include "game/components/misc/ParalaxMovementComponent.h"
#include "game/components/misc/PhysicsManagerComponent.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/ProcessManager.h"
#include "platform/entity/Scene.h"
#include "support/engine/BitmapDataLibrary.h"

namespace velmorra {
namespace {

// Adds helpers to the running flight for reaching a height and for ending a black hole jump
// without playing its clip. Up is negative y, so a height of 59900 is written as -59900.
class GameBuilderTest : public FlightFixture {
  protected:
    // Looks the manager up on each call, so the value is the one in force after the latest stage
    // switch.
    static platform::Point gravity() {
        return platform::lookup<PhysicsManagerComponent>("Physic", "Manager")->gravity();
    }
    /// Puts the rocket at `y` and lets it be measured, and any switch that asks for play out.
    void climbTo(double y) {
        // Moving the body alone switches nothing: the height is measured in a process tick. The
        // helper therefore waits for the tick count to rise and then plays out a transfer if one
        // has begun. A failed ASSERT leaves only this helper, and the calling test goes on.
        placeRocket({0, y});
        const auto ticks = platform::ProcessManager::instance().tickCount();
        ASSERT_TRUE(runUntil([&] { return platform::ProcessManager::instance().tickCount() > ticks; }, 5));
        finishTransfer();
    }
    // Reuses the rocket's hit points if it has them; otherwise it attaches a component first and
    // then initialises it with 200.
    static std::shared_ptr<HPComponent> hitPoints() {
        auto rocket = platform::EntityRegistry::instance().find("Rocket");
        if (!rocket->hasComponent("HP")) {
            auto hp = std::make_shared<HPComponent>();
            rocket->addComponent(hp, "HP");
            hp->init(200);
        }
        return rocket->component<HPComponent>("HP");
    }
    // Attaches the jump's handling to an empty clip and sends COMPLETE by hand. The outcome is
    // applied inside dispatchEvent, so callers can check it at once without running frames.
    static void blackHoleJump() {
        auto clip = std::make_shared<platform::MovieClip>();
        GameBuilder::addTeleportMov(clip);
        platform::Event complete(platform::Event::COMPLETE);
        clip->dispatchEvent(complete);
    }
};

TEST_F(GameBuilderTest, StageSwitchesAtTheStageHeights) {
    launch();
    GameStatistic& stats = RocketInfo::statistic();

    // The switch comes a little below the nominal height: 59900 is enough for space, although the
    // stage is 60000 high.
    climbTo(-59900);
    EXPECT_EQ(Level::instance().level(), Level::SPACE);
    EXPECT_EQ(gravity(), (platform::Point{0, 0}));
    EXPECT_TRUE(platform::EntityRegistry::instance().find("Rocket")->hasComponent("gravAr"));

    climbTo(-57000);
    EXPECT_EQ(Level::instance().level(), Level::SKY);
    EXPECT_FALSE(platform::EntityRegistry::instance().find("Rocket")->hasComponent("gravAr"));
    // Space is entered a second time in the same flight, which is what makes the count of 1 below
    // meaningful.
    climbTo(-61000);
    EXPECT_EQ(Level::instance().level(), Level::SPACE);
    EXPECT_EQ(stat(stats.intoSpace), 1);  // once a flight

    climbTo(-199806);
    EXPECT_EQ(Level::instance().level(), Level::MARS);
    // Entering Mars moves the rocket: it was placed at -199806 and continues near -13000, since
    // Mars has its own scale of heights.
    EXPECT_NEAR(rocketBody()->position().y, -13000, 100);
    EXPECT_EQ(gravity(), (platform::Point{0, 3.71}));
    EXPECT_EQ(stat(stats.reachMars), 1);
    const platform::Point pad =
        platform::lookup<platform::PhysicsBodyComponent>("Lancher", "Spatial")->position();
    EXPECT_NEAR(pad.x, 600, 0.01);
    EXPECT_NEAR(pad.y, 5000, 0.01);
    EXPECT_EQ(platform::lookup<AiBgComponent>("Bg", "ai")->bitmaps().size(), 6U);
    EXPECT_DOUBLE_EQ(platform::lookup<ParalaxMovementComponent>("Bg", "paralax")->_modY, 0.75);
    const auto marsGround = BitmapDataLibrary::instance().getBtimapData("assets.bg.GroundMarsImg");
    for (const auto& tile : platform::lookup<AiGroundComponent>("GroundImg", "ai")->tiles()) {
        // The tiles must share the one cached picture, so pointers are compared.
        EXPECT_EQ(tile->bitmapData(), marsGround);
    }

    climbTo(-14000);  // Mars is final
    EXPECT_EQ(Level::instance().level(), Level::MARS);
}

TEST_F(GameBuilderTest, ABlackHoleHurtsAndLosesARocketWithoutFuel) {
    launch();
    const auto hp = hitPoints();
    const double full = hp->maxHP();

    blackHoleJump();
    // Each jump costs a tenth of the maximum, not of what is left: after two jumps 0.8 of full
    // remains, where a tenth of the remainder would leave 0.81.
    EXPECT_DOUBLE_EQ(hp->hp(), full * 0.9);
    EXPECT_FALSE(flight()->hasComponent("res_delay"));
    EXPECT_FALSE(GameBuilder::state()._teleportMov);

    // Without its engine the rocket cannot go on, so the same jump now also starts the delayed
    // result and marks the head as destroyed.
    platform::EntityRegistry::instance().find("Rocket")->removeComponent("Engine");
    blackHoleJump();
    EXPECT_TRUE(flight()->hasComponent("res_delay"));
    EXPECT_TRUE(RocketBuilder::state().headDestroyed);
    EXPECT_DOUBLE_EQ(hp->hp(), full * 0.8);

    blackHoleJump();  // a result is on its way: no second one, and no more damage
    EXPECT_DOUBLE_EQ(hp->hp(), full * 0.8);
}

TEST_F(GameBuilderTest, TransfersAndBlackHoleJumpsEachEndOnlyThemselves) {
    launch();
    auto& processes = platform::ProcessManager::instance();
    placeRocket({0, -59900});
    // Stops as soon as the transfer has halted the processes, so that the jump below ends while
    // the transfer is still running.
    ASSERT_TRUE(runUntil([&] { return processes.isStoppedBy(platform::StopReason::Transfer); }, 5));
    // Kept so that the clip can be compared by identity after the jump.
    const auto transfer = GameBuilder::state()._transferMov;
    ASSERT_TRUE(transfer);

    // Ending the jump must clear only its own clip. If it also cleared _changing or lifted the
    // Transfer stop, the world would resume in the middle of a stage switch.
    blackHoleJump();
    EXPECT_TRUE(GameBuilder::state()._changing);
    EXPECT_EQ(GameBuilder::state()._transferMov, transfer);
    EXPECT_TRUE(transfer->parent());
    EXPECT_TRUE(processes.isStoppedBy(platform::StopReason::Transfer));

    // Back down while the height panel still slides from the last switch: the switch goes ahead.
    finishTransfer();
    // Establishes the precondition: the panel's component from the last switch is still there when
    // the descent begins.
    ASSERT_TRUE(flight()->hasComponent("switchDiplay"));
    climbTo(-57000);
    EXPECT_EQ(Level::instance().level(), Level::SKY);
    // The switch down sets the rocket near -58000, not where it was placed at -57000.
    EXPECT_NEAR(rocketBody()->position().y, -58000, 100);
    EXPECT_EQ(gravity(), (platform::Point{0, 9.81}));
}

TEST_F(GameBuilderTest, TheBackgroundStandsInTheViewThatAStageSwitchJumpsTo) {
    launch();
    // Drifted sideways: the switch puts the rocket back over the pad, and the view jumps with it.
    placeRocket({900, -59000});
    // Gives the view two frames to follow the rocket sideways, so that the switch has a real
    // distance to jump back.
    host->runFrames(2);
    placeRocket({900, -59900});
    ASSERT_TRUE(runUntil(
        [] { return platform::ProcessManager::instance().isStoppedBy(platform::StopReason::Transfer); }, 5));
    // Read while the transfer still holds the world, so no later frame can have corrected the
    // background.
    const platform::Point view = platform::Scene::current()->position();
    const auto bg = platform::lookup<platform::DisplayObjectRenderer>("Bg", "Img")->displayObject();
    const double modY = platform::lookup<ParalaxMovementComponent>("Bg", "paralax")->_modY;
    // The world stands still through the transfer, so the background must already stand right, to the
    // whole pixel that positions are kept at.
    constexpr double kPixel = 0.5;
    // Horizontally the background takes the full opposite of the view's position, vertically only
    // the share modY: at 0.75, a view y of 1000 asks for -750.
    EXPECT_NEAR(bg->x(), -view.x, kPixel);
    EXPECT_NEAR(bg->y(), -view.y * modY, kPixel);
}

TEST_F(GameBuilderTest, EffectsAreNumberedForTheRunAndGoWhenTheirClipEnds) {
    launch();
    // The counter runs on across flights, so the test reads the next number instead of assuming
    // one. It has to be read before the first effect is made.
    const std::int32_t first = EffectsBuilder::counter();
    EffectsBuilder::createEffect(std::make_shared<platform::MovieClip>(), {10, 20});
    EffectsBuilder::createEffect(std::make_shared<platform::MovieClip>(), {30, 40});
    auto& registry = platform::EntityRegistry::instance();
    const std::string a = "ef" + std::to_string(first);
    const std::string b = "ef" + std::to_string(first + 1);
    ASSERT_TRUE(registry.find(a));
    ASSERT_TRUE(registry.find(b));
    EXPECT_EQ(registry.find(b)->componentNames(), (std::vector<std::string>{"render", "Spatial", "eff"}));
    // Reads the position by property name through the base Component, so the test does not depend
    // on the concrete class behind "Spatial".
    EXPECT_EQ(
        registry.find(a)->component<platform::Component>("Spatial")->property<platform::Point>("position"),
        (platform::Point{10, 20}));

    host->runFrames(3);  // the one-frame clips are queued, then destroyed at the next tick
    EXPECT_FALSE(registry.find(a));
    EXPECT_FALSE(registry.find(b));
}

}  // namespace
}  // namespace velmorra
