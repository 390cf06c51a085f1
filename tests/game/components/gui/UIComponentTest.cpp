/*
 * Tests the in-flight display at two levels. The first group runs it on the hand-built window and
 * calls its methods directly, reading results back from clip frames, positions and sizes. The
 * second launches a real flight, looks the display up by its entity and component names, and
 * compares gauges, buttons, marks and the challenge timer with the rocket's state and the window's
 * layout. Tests of the second group must launch or start the game before they look anything up,
 * since the display belongs to the flight.
 */
#include "game/components/gui/UIComponent.h"

#include <gtest/gtest.h>

#include "game/FlightFixture.h"
#include "game/components/forRocket/EngineComponent.h"
#include "game/components/gui/FlightWindowFixture.h"
#include "game/components/gui/TaskListPanel.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/checkpoints/ChechpointsManager.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TouchEvent.h"

namespace velmorra {
namespace {

using UIComponentTest = FlightWindowFixture;

// Reads the places from the highest down so the text comes out in reading order, taking 1 off the
// frame because digit 0 is on frame 1. The counter must have all seven "ms" clips, as each child
// is used unchecked.
std::string shownDigits(const platform::MovieClip& counter) {
    std::string digits;
    for (int place = 6; place >= 0; --place) {
        digits += std::to_string(
            counter.child<platform::MovieClip>("ms" + std::to_string(place))->currentFrame() - 1);
    }
    return digits;
}

TEST_F(UIComponentTest, MoneyReadoutShowsTheLowestSevenDigits) {
    addDisplay();
    const struct {
        std::int64_t amount;
        const char* shown;
    } cases[] = {{12345678, "2345678"}, {0, "0000000"}, {907, "0000907"}};
    // 12345678 has eight digits, so its leading 1 is dropped; 907 is padded with zeros in the
    // unused places.
    for (const auto& c : cases) {
        ui->showMoney(c.amount);
        EXPECT_EQ(shownDigits(*digit("moneyStr")), c.shown) << c.amount;
    }
}

TEST_F(UIComponentTest, RollingDigitsStepAcrossAHundredsBoundaryBothWays) {
    addDisplay();
    ui->updateHeight(9950, 1990);
    ASSERT_EQ(digit("heightBar.altitude.num.num0")->currentFrame(), 100);  // 99 steps: frame 1 + 99

    // 9950 holds 99 whole hundreds and 10020 holds 100, so the lowest wheel wraps from frame 100
    // to frame 1 and carries one step into the next wheel, which rolls from 0 to 1.
    ui->updateHeight(10020, 2004);
    auto num1 = digit("heightBar.altitude.num.num1");
    EXPECT_EQ(num1->currentFrame(), num1->frameOfLabel("t0_1"));
    EXPECT_EQ(digit("heightBar.altitude.num.num0")->currentFrame(), 1);
    EXPECT_EQ(shownDigits(*digit("heightBar.altitude1")), "0003400");
    // A carry of one step must stop at "num1"; the higher wheels stay on their first frame.
    for (const char* untouched : {"num2", "num3", "num4"}) {
        EXPECT_EQ(digit(std::string("heightBar.altitude.num.") + untouched)->currentFrame(), 1) << untouched;
    }

    // Going back over the boundary has to use the reverse label, not replay the upward one.
    ui->updateHeight(9950, 1990);
    EXPECT_EQ(num1->currentFrame(), num1->frameOfLabel("t1_0"));
    EXPECT_EQ(digit("heightBar.altitude.num.num0")->currentFrame(), 100);
}

TEST_F(UIComponentTest, RocketIconFollowsTheStageScale) {
    addDisplay();
    ui->updateHeight(100000, 20000);
    // The strip runs from y 517 at the ground up 460 px for a height of 60,000 px. At 20,000 px, a
    // third of the scale, the icon is at 517 - 153.33 = 363.67.
    EXPECT_NEAR(window->descendant("heightBar.rocketIcon")->y(), 517 - 460 * 20000.0 / 60000.0, 1e-9);
}

TEST_F(UIComponentTest, HitPointBarIsFullOnAddThenOnePixelWithoutHitPointsAndLockedWhileSwitching) {
    addDisplay();
    const auto bar = ui->hpBar();
    ASSERT_EQ(bar->parent(), window->descendant("hpPanel.barHolder").get());
    EXPECT_DOUBLE_EQ(bar->height(), 150);
    EXPECT_TRUE(bar->visible());

    // While the lock is set a health update must leave the bar as it is, so the height stays at
    // 150 although there is no rocket to give hit points.
    ui->lockHP = true;
    ui->updateRocketHealth();
    EXPECT_DOUBLE_EQ(bar->height(), 150);

    ui->lockHP = false;
    ui->updateRocketHealth();
    EXPECT_DOUBLE_EQ(bar->height(), 1);
    // The lower edge stays at the holder's origin, so the bar shrinks from the top.
    EXPECT_DOUBLE_EQ(bar->getBounds(*bar->parent()).bottom(), 0);
}

TEST_F(UIComponentTest, RemovalTakesEverythingOffTheWindow) {
    addDisplay();
    // This reference, like the fixture's own to the display, keeps the object alive past the
    // destroy call so that its state can still be read.
    const auto bar = ui->hpBar();
    game->destroy();
    EXPECT_EQ(bar->parent(), nullptr);
    EXPECT_EQ(ui->gameWindow, nullptr);
}

TEST(UIComponentTimeTest, TimerTextIsMinutesAndTwoDigitSeconds) {
    const struct {
        std::int32_t ticks;
        const char* text;
    } cases[] = {{0, "0:00"}, {1799, "0:59"}, {1800, "1:00"}, {2100, "1:10"}};
    // Thirty ticks make a second and fractions are cut: 1799 ticks are 59.97 s and read 0:59,
    // while 2100 are 70 s and read 1:10.
    for (const auto& c : cases) {
        EXPECT_EQ(UIComponent::formatTime(c.ticks), c.text) << c.ticks;
    }
}

/// The display over a real flight, with the real window's art.
class FlightDisplayTest : public FlightFixture {
  protected:
    // Looked up afresh on each call, so it gives the display of the flight now registered.
    static std::shared_ptr<UIComponent> display() { return platform::lookup<UIComponent>("game", "ui"); }
    std::shared_ptr<platform::DisplayObject> part(const char* path) const {
        return window->descendant<platform::DisplayObject>(path);
    }
    // Sends the click straight to the button, so the result depends on the button's listeners and
    // not on where the touch lies.
    void tapSelfDestruct() const {
        platform::TouchEvent tap(platform::TouchEvent::CLICK, false, 1, true, {0, 0}, {0, 0});
        part("hpPanel.selfDestrBar.destrBtn")->dispatchEvent(tap);
    }
};

TEST_F(FlightDisplayTest, NeedlesAndGaugesFollowTheRocketEveryTick) {
    launch();
    const auto ui = display();
    const auto body = rocketBody();
    // Needles sweep from -225 degrees (shown as 135) at rest to 45 at 1250 px/s and beyond.
    const struct {
        platform::Point velocity;
        double climb;
        double total;
    } speeds[] = {
        {{0, 500}, 135, -117}, {{300, -400}, -138.6, -117}, {{0, -1250}, 45, 45}, {{0, -5000}, 45, 45}};
    for (const auto& c : speeds) {
        body->setLinearVelocity(c.velocity);
        ui->onTick(platform::ProcessManager::kTickSeconds);
        // The body keeps its velocity in single precision.
        EXPECT_NEAR(part("heightBar.speedArrow")->rotation(), c.climb, 1e-4) << c.velocity.y;
        EXPECT_NEAR(part("heightBar.realSpeedArrow")->rotation(), c.total, 1e-4) << c.velocity.y;
    }

    const auto engine = platform::lookup<EngineComponent>("Rocket", "Engine");
    ASSERT_TRUE(engine);
    const struct {
        double share;
        double needleY;
    } tanks[] = {{0.005, -10}, {0.5, -75}, {1, -140}};
    for (const auto& c : tanks) {
        engine->setFuel(engine->maxFuel() * c.share);
        ui->onTick(platform::ProcessManager::kTickSeconds);
        EXPECT_DOUBLE_EQ(part("heightBar.fuel.fuel.fuelArrow")->y(), c.needleY) << c.share;
    }

    const auto shock = part("buffsPanel.shockBuff");
    EXPECT_DOUBLE_EQ(shock->alpha(), 0);
    engine->turnOffByTimer(30);
    // The full opacity expected below is for a shutdown with at least this much left on its timer.
    ASSERT_GE(engine->shutdownTimer(), 15);
    ui->onTick(platform::ProcessManager::kTickSeconds);
    EXPECT_TRUE(shock->visible());
    EXPECT_DOUBLE_EQ(shock->alpha(), 1);
    // Without buffs on the rocket the icon stays hidden whatever the engine's timer.
    platform::EntityRegistry::instance().find("Rocket")->removeComponent("buffs");
    ui->onTick(platform::ProcessManager::kTickSeconds);
    EXPECT_DOUBLE_EQ(shock->alpha(), 0);
}

TEST_F(FlightDisplayTest, SelfDestructActsOnlyWhileAStartedFlightTicks) {
    game->startGame();
    host->runFrames(3);
    tapSelfDestruct();  // during the countdown
    EXPECT_FALSE(RocketBuilder::state().bodyDetached);

    runToLaunch();
    game->setPause(true);
    tapSelfDestruct();
    // Also false after the launch, so the tap made during the countdown was dropped and not kept
    // for later.
    EXPECT_FALSE(RocketBuilder::state().bodyDetached);

    game->setPause(false);
    tapSelfDestruct();
    EXPECT_TRUE(RocketBuilder::state().bodyDetached);
    EXPECT_EQ(window->descendant<platform::MovieClip>("hpPanel.selfDestrBar")->currentLabel(), "hide");
    // The detached body is not the end of it: the flight entity must also get its "res_delay"
    // component within the limit.
    ASSERT_TRUE(runUntil([] { return flight()->hasComponent("res_delay"); }, 5));
}

TEST_F(FlightDisplayTest, CheckpointAndRecordMarksSitOnTheHeightStripInsideTheScene) {
    // A stored record of 100,000 ft is 20,000 px, a third of the way up the sky's scale.
    RocketInfo::statistic().maxHeight->initValue(100000);
    launch();
    const auto bar = window->descendant<platform::DisplayObjectContainer>("heightBar");
    const platform::Rect strip = part("heightBar.heightDisplay")->getBounds(*window);
    const auto* pending = RocketInfo::info().checkpt->getCheckpoints(ChechpointsManager::SKY);
    ASSERT_TRUE(pending && !pending->empty());

    // A mark and the height it stands for in world pixels, so checkpoints and the record go
    // through the same checks.
    struct Mark {
        std::shared_ptr<platform::DisplayObject> clip;
        double heightPx;
    };
    std::vector<Mark> marks;
    for (const auto& checkpoint : *pending) {
        marks.push_back({checkpoint->image(), checkpoint->height});
    }
    std::shared_ptr<platform::DisplayObject> record;
    // The record mark is recognised by the name of its clip's definition. If none is found the
    // pointer stays null and the assertion in the loop below reports it.
    for (const auto& child : bar->children()) {
        const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child);
        if (clip && clip->definition() && clip->definition()->name == "RecordBarImg") {
            record = clip;
        }
    }
    marks.push_back({record, 20000});
    for (const Mark& mark : marks) {
        ASSERT_TRUE(mark.clip) << mark.heightPx;
        // The y below is in the height bar's own coordinates, so the formula holds only for a
        // direct child of the bar.
        ASSERT_EQ(mark.clip->parent(), bar.get());
        // The same scale as the rocket icon's: the record at 20,000 px belongs at 363.67, level
        // with the icon when the rocket is that high.
        EXPECT_NEAR(mark.clip->y(), 517 - 460 * mark.heightPx / 60000, 1e-9);
        // Across the strip, its middle on the strip's, and all of it on the 480 px scene.
        const platform::Rect box = mark.clip->getBounds(*window);
        EXPECT_NEAR(box.x + box.width / 2, strip.x + strip.width / 2, 0.5) << mark.heightPx;
        EXPECT_LE(box.left(), strip.left()) << mark.heightPx;
        EXPECT_GE(box.right(), strip.right()) << mark.heightPx;
        EXPECT_GE(box.left(), 0) << mark.heightPx;
        EXPECT_LE(box.right(), 480) << mark.heightPx;
    }
}

/// A task list of one empty panel.
struct EmptyTaskList : TaskListPanel {
    // Returns the same sprite each time, so whoever places the panel and whoever asks for it later
    // deal with one object.
    std::shared_ptr<platform::DisplayObject> bg() const override { return panel; }
    void setComplete(bool) override {}
    void setTaskComplete(const std::string&, bool) override {}
    void setFailed() override {}
    std::shared_ptr<platform::Sprite> panel = std::make_shared<platform::Sprite>();
};

TEST_F(FlightDisplayTest, ChallengeTimerStandsInTheOpenSkyOnEveryFrameOfItsFlash) {
    launch();
    // A race's widgets, the task list put up first as the flight builder does; the default rocket
    // has no radar, so the list and its help button stand at their highest.
    display()->addTaskList(std::make_shared<EmptyTaskList>());
    display()->addTimer();
    const auto layer = display()->_layerEffects;
    ASSERT_TRUE(layer);
    std::shared_ptr<platform::MovieClip> timer;
    std::shared_ptr<platform::DisplayObject> taskHelp;
    for (const auto& child : layer->children()) {
        const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child);
        if (clip && clip->definition() && clip->definition()->name == "ChallangeTimerImg") {
            timer = clip;
        }
        // The help button is told apart by its type alone; with several buttons in the layer the
        // last would be taken.
        if (std::dynamic_pointer_cast<platform::SimpleButton>(child)) {
            taskHelp = child;
        }
    }
    ASSERT_TRUE(timer && taskHelp);
    EXPECT_EQ(timer->x(), 280);
    EXPECT_EQ(timer->y(), -58);
    // Below the bar across the top of the window (its lower edge at the window's y -8), above the
    // console, and clear of the task list's help button and the two round buttons under the bar.
    constexpr double kBarBottom = -8;
    constexpr double kConsoleTop = 590;
    const platform::Rect help = part("helpGameBtn")->getBounds(*window);
    const platform::Rect pause = part("pauseBtn")->getBounds(*window);
    const platform::Rect tasks = taskHelp->getBounds(*window);
    // Frames count from 1. The bounds are taken again after each move because the flash can change
    // what is drawn, and a frame that grows over a button would be missed by checking just the
    // first.
    for (int frame = 1; frame <= timer->totalFrames(); ++frame) {
        timer->gotoAndStop(frame);
        const platform::Rect box = timer->getBounds(*window);
        EXPECT_GE(box.top(), kBarBottom) << "frame " << frame;
        EXPECT_LE(box.bottom(), kConsoleTop) << "frame " << frame;
        EXPECT_GE(box.left(), 0) << "frame " << frame;
        EXPECT_LE(box.right(), 480) << "frame " << frame;
        EXPECT_FALSE(box.intersects(help)) << "frame " << frame;
        EXPECT_FALSE(box.intersects(pause)) << "frame " << frame;
        EXPECT_FALSE(box.intersects(tasks)) << "frame " << frame;
    }
}

}  // namespace
}  // namespace velmorra
