// One real flight on the headless host, from the countdown to the tear-down: the real profile on a
// fresh save, the default rocket, the real physics.

#include <gtest/gtest.h>

#include "game/FlightFixture.h"
#include "game/Level.h"
#include "game/builders/GameBuilder.h"
#include "game/components/forRocket/AirResistanceComponent.h"
#include "game/components/forRocket/InputManager.h"
#include "game/components/gameEnd/GameResultComponent.h"
#include "game/components/gui/UIComponent.h"
#include "game/components/misc/PhysicsManagerComponent.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/checkpoints/ChechpointsManager.h"
#include "platform/display/Slider.h"
#include "platform/display/SliderEvent.h"
#include "platform/entity/ProcessManager.h"
#include "support/engine/SoundCategory.h"
#include "support/engine/SoundManager.h"

namespace velmorra {
namespace {

using FlightTest = FlightFixture;

TEST_F(FlightTest, CountdownClimbStagesLandingAndTearDown) {
    game->startGame();
    std::vector<std::string> names;
    for (const auto& entity : platform::EntityRegistry::instance().entities()) {
        names.push_back(entity->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"GameScene", "Physic", "Ground", "Lancher", "Bg", "GroundImg",
                                               "DecorFar", "DecorNear", "DecorFront", "game", "Rocket"}));
    EXPECT_EQ(Level::instance().level(), Level::SKY);

    // The countdown starts the rocket and hands over to the bookkeeper and the end watcher.
    runToLaunch();
    host->runFrames(3);
    EXPECT_FALSE(flight()->hasComponent("start"));
    EXPECT_FALSE(flight()->hasComponent("loading"));
    EXPECT_TRUE(flight()->hasComponent("ending"));
    EXPECT_TRUE(flight()->hasComponent("statistic"));
    EXPECT_EQ(stat(RocketInfo::statistic().day), 1);

    // The climb pays the sky's first checkpoint, 20 with the default rocket's money factor of 1.
    GameStatistic& stats = RocketInfo::statistic();
    ASSERT_TRUE(runUntil([] { return altitude() >= 2000; }, 900));
    host->runFrames(1);
    EXPECT_DOUBLE_EQ(stat(stats._moneyForCheckPoints), 20);
    EXPECT_EQ(RocketInfo::info().checkpt->getCheckpoints(Level::SKY)->size(), 9U);
    EXPECT_GT(stats.realtime(), 0);

    // Above 60000 px the sky gives way to space: the rocket is put still above it, without weight.
    const auto resist = platform::lookup<AirResistanceComponent>("Rocket", "Resist");
    ASSERT_TRUE(resist);
    const double skyResist = resist->_resist;
    placeRocket({0, -59806});
    host->runFrames(1);
    EXPECT_EQ(Level::instance().level(), Level::SPACE);
    EXPECT_NEAR(rocketBody()->position().y, -62000, 60);
    EXPECT_DOUBLE_EQ(resist->_resist, 1 - (1 - skyResist) * 0.4);
    EXPECT_TRUE(resist->_inSpace);
    const auto physics = platform::lookup<PhysicsManagerComponent>("Physic", "Manager");
    EXPECT_EQ(physics->gravity(), (platform::Point{0, 0}));
    finishTransfer();
    EXPECT_EQ(stat(stats.intoSpace), 1);

    // Below it again, the sky takes the rocket back at 58195 px.
    placeRocket({0, -57000});
    ASSERT_TRUE(runUntil([] { return Level::instance().level() == Level::SKY; }, 5));
    EXPECT_DOUBLE_EQ(resist->_resist, skyResist);
    EXPECT_EQ(physics->gravity(), (platform::Point{0, 9.81}));
    finishTransfer();

    // Held on the pad with the engine off, the rocket comes to rest and the result follows.
    InputManager::flags().downmove = true;
    placeRocket(kOnThePad);
    ASSERT_TRUE(runUntil([] { return flight()->hasComponent("result"); }, 400));
    InputManager::flags().downmove = false;
    EXPECT_FALSE(flight()->hasComponent("ending"));
    EXPECT_FALSE(flight()->hasComponent("statistic"));
    EXPECT_FALSE(RocketBuilder::state().started);
    EXPECT_TRUE(flight()->component<GameResultComponent>("result")->landed());
    EXPECT_GT(stat(stats.day), 0);

    // The end: nothing of the flight is left.
    GameBuilder::endGame();
    EXPECT_EQ(platform::ScreenManager::instance().currentName(), Screens::UPGRADES);
    game->endGame();
    GameBuilder::destroyGame();
    EXPECT_EQ(platform::EntityRegistry::instance().size(), 0U);
    EXPECT_EQ(physics->world()->bodyCount(), 0U);
    EXPECT_EQ(game->layerGame()->numChildren(), 0U);
    EXPECT_EQ(game->layerEffects()->numChildren(), 0U);
    EXPECT_EQ(game->layerMessages()->numChildren(), 0U);
    EXPECT_FALSE(GameBuilder::state()._transferMov);
    host->runFrames(2);
    const auto state = host->state();
    // The stage model keeps the last stage's name; off the flight the driver reads none.
    ASSERT_TRUE(state.contains("stage"));
    EXPECT_TRUE(state["stage"].is_null()) << state["stage"];
    for (const auto& sound : state["sounds"]) {
        EXPECT_EQ(sound.get<std::string>().find("Engine"), std::string::npos) << sound;
    }
}

TEST_F(FlightTest, PauseStopsTheFlightAndEscapeResumesIt) {
    launch();
    auto& processes = platform::ProcessManager::instance();
    SoundManager::instance().setVolume(0.8, SoundManager::MUSIC);
    game->setPause(true);
    const auto music = window->descendant<platform::Slider>("pauseWnd.musicSlider");
    ASSERT_TRUE(music);
    EXPECT_DOUBLE_EQ(music->value(), 0.8 * music->maximum());
    platform::SliderEvent drag(platform::SliderEvent::THUMB_DRAG, 0.7 * music->maximum());
    music->dispatchEvent(drag);
    EXPECT_DOUBLE_EQ(SoundManager::instance().getGroup(SoundManager::MUSIC)->volume(), 0.7);
    EXPECT_TRUE(processes.isStoppedBy(platform::StopReason::Pause));
    EXPECT_TRUE(window->descendant<platform::DisplayObject>("pauseWnd")->visible());
    const auto ticks = processes.tickCount();
    host->runFrames(5);
    EXPECT_EQ(processes.tickCount(), ticks);

    host->key(platform::Key::Escape);
    host->runFrames(2);
    EXPECT_FALSE(game->pause());
    EXPECT_FALSE(window->descendant<platform::DisplayObject>("pauseWnd")->visible());
    EXPECT_GT(processes.tickCount(), ticks);

    // Escape while flying does nothing: its listener is gone.
    host->key(platform::Key::Escape);
    host->runFrames(1);
    EXPECT_FALSE(game->pause());
}

// A message that comes while the countdown runs (a mission done at once) shows above the countdown's
// disc, not behind it.
TEST_F(FlightTest, AMessageDuringTheCountdownIsDrawnAboveTheDisc) {
    game->startGame();
    host->runFrames(5);
    const auto ui = platform::lookup<UIComponent>("game", "ui");
    ASSERT_TRUE(ui);
    const auto message = libraryClip("MissionCompleteMsgMov");
    ASSERT_TRUE(message);
    ui->addMessage(message);
    host->runFrames(2);
    const auto& layer = *ui->layerMessages();
    const auto count = std::dynamic_pointer_cast<platform::MovieClip>(layer.getChildAt(0));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->totalFrames(), 100) << "the countdown clip lies beneath everything else";
    const platform::DisplayObject* top = message.get();
    while (top != nullptr && top->parent() != &layer) {
        top = top->parent();
    }
    ASSERT_NE(top, nullptr) << "the message is shown in the messages layer";
    EXPECT_GT(layer.getChildIndex(*top), layer.getChildIndex(*count));
}
}  // namespace
}  // namespace velmorra
