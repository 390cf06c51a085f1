// The game screen on the real game, headless: launches, the pause window's three buttons, the help
// button with the in-flight pages, and the result clip's contract with the panel's code.

#include "screen/GameScreen.h"
#include "screen/HelpPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "HeadlessGameFixture.h"
#include "game/Game.h"
#include "game/builders/GameBuilder.h"
#include "game/builders/RocketBuilder.h"
#include "game/components/forHelp/FlightHelpPage.h"
#include "game/components/gameHelpers/LibraryClip.h"
#include "game/components/gui/UIComponent.h"
#include "host/headless/HeadlessHost.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/challenges/BaseChallenge.h"
#include "info/challenges/ChallengesManager.h"
#include "platform/app/Application.h"
#include "platform/core/Run.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ProcessManager.h"
#include "platform/entity/ScreenManager.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "platform/sound/SoundMixer.h"
#include "screen/AchPopUps.h"
#include "support/data/UserData.h"
#include "support/engine/SoundCategory.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/Screens.h"
#include "upg_ach_game/player/Stat.h"

namespace velmorra {
namespace {

// The longest wait for a launch or a transfer, in frames; runUntil stops as soon as its condition
// holds.
constexpr int kSettleFrames = 300;

/// A selectable challenge that asks nothing of the flight.
struct QuietChallenge : BaseChallenge {
    const std::string& id() const override { return _id; }
    // Saving and loading do nothing, so this challenge leaves no trace in the stored data.
    void save() override {}
    void load() override {}
    void initStat(Statistic&) override {}
    void accept() override {}
    // Never completed, so a flight cannot end or pay out on its account.
    bool countAsCompleted() const override { return false; }
    std::string _id = "quiet";
};

class GameScreenTest : public HeadlessGameFixture {
  public:
    // Public and static because demoOnShow, a free function, needs it too. Null when the game
    // screen is absent or of another type.
    static std::shared_ptr<GameScreen> screen() {
        return std::dynamic_pointer_cast<GameScreen>(
            platform::ScreenManager::instance().screen(Screens::GAME));
    }

  protected:
    void SetUp() override {
        startGame({});
        // A fatal assertion inside startGame only returns from startGame, so SetUp has to look for
        // it before using a game that did not start.
        if (HasFatalFailure()) {
            return;
        }
        // Every flight of these tests starts on seen pages, so that the countdown runs on by itself.
        UserData::instance().setData("hlp_help1", true);
        UserData::instance().setData("hlp_mouse", true);
        // The quiet challenge has no type of its own; its page is the one of the empty type.
        UserData::instance().setData(HelpPage::seenKey(""), true);
    }
    static platform::ScreenManager& screens() { return platform::ScreenManager::instance(); }
    // Looked up at each call, so a test that restarts or relaunches reads the window as it stands
    // then, not a part kept from before.
    static std::shared_ptr<platform::DisplayObject> part(const char* path) {
        return screen()->window()->descendant<platform::DisplayObject>(path);
    }
    static platform::ProcessManager& processes() { return platform::ProcessManager::instance(); }
    static std::shared_ptr<UIComponent> ui() { return platform::lookup<UIComponent>("game", "ui"); }
    static double balance() { return RocketInfo::statistic().upgradeResuorse->getValue(); }
    // The day statistic serves as the count of launches: 1 after the first, and back to 0 when
    // that flight is dropped.
    static double launches() { return RocketInfo::statistic().day->getValue(); }
    // The file the game's save is written to; tests delete it to learn whether a later step writes
    // it again.
    std::filesystem::path saveRecord() const { return saveDir / "dravelk2.json"; }

    /// From the shop to a started rocket.
    void launch() {
        screens().goTo(Screens::UPGRADES);
        host->runFrames(2);
        screens().goTo(Screens::GAME);
        // Entering the screen is not yet a flight: the countdown has to run out before the rocket
        // counts as started.
        ASSERT_TRUE(runUntil([] { return RocketBuilder::state().started; }, kSettleFrames));
    }
    void tap(const char* path) { ASSERT_EQ(host->tap(path), "") << path; }
};

TEST_F(GameScreenTest, FactoryScreenOwnsTheFlightControllerBelowTheTop) {
    ASSERT_TRUE(screen());
    EXPECT_TRUE(screen()->game());
    EXPECT_DOUBLE_EQ(screen()->window()->y(), GameScreen::WINDOW_Y);
    EXPECT_FALSE(part("pauseWnd")->visible());
    // Kept from before the launch to show that the flight uses the controller the screen already
    // had, not a new one.
    const auto flightController = screen()->game();
    launch();
    EXPECT_EQ(screen()->game(), flightController);
}

TEST_F(GameScreenTest, PauseHoldsTheFlightUntilContinueAndFocusLossPausesToo) {
    launch();
    tap("pauseBtn");
    EXPECT_TRUE(screen()->game()->pause());
    EXPECT_TRUE(part("pauseWnd")->visible());
    EXPECT_TRUE(processes().isStoppedBy(platform::StopReason::Pause));
    // Displayed frames go on during a pause but ticks do not: thirty frames must leave this count
    // as it is, and three frames after Continue must raise it.
    const auto ticks = processes().tickCount();
    host->runFrames(30);
    EXPECT_EQ(processes().tickCount(), ticks);

    tap("pauseWnd.continueBtn");
    EXPECT_FALSE(screen()->game()->pause());
    EXPECT_FALSE(part("pauseWnd")->visible());
    host->runFrames(3);
    EXPECT_GT(processes().tickCount(), ticks);

    // Losing the focus pauses; coming back leaves the flight paused for the player to resume.
    host->focus(false);
    host->focus(true);
    host->runFrames(2);
    EXPECT_TRUE(screen()->game()->pause());
    EXPECT_TRUE(part("pauseWnd")->visible());
    tap("pauseWnd.continueBtn");
    // Continue has to clear whatever the focus loss stopped, or time would still be held.
    EXPECT_TRUE(processes().isRunning());
}

TEST_F(GameScreenTest, MenuDropsTheFlightsGainsAndVolumesButKeepsMutes) {
    SoundManager& sounds = SoundManager::instance();
    // Read before the flight changes it, as the value the menu button must bring back.
    const double savedMusic = sounds.getGroup(SoundManager::MUSIC)->volume();
    launch();
    ASSERT_EQ(launches(), 1);
    // Money earned in flight goes to the balance at once, which is why leaving by the menu has to
    // take it back: 700 returns to 0, and the launch count goes from 1 to 0.
    RocketInfo::statistic().sendVar(GameStatistic::MONEY, 700);
    ASSERT_EQ(balance(), 700);
    tap("pauseBtn");
    // One volume and one mute are changed in the same pause, because leaving treats them
    // differently: the volume goes back, the mute stays.
    sounds.setVolume(0.3, SoundManager::MUSIC);
    sounds.mute(true, SoundManager::SFX);
    // Deleted so that its absence at the end proves that the way to the shop wrote nothing.
    std::filesystem::remove(saveRecord());

    tap("pauseWnd.menuBtn");
    EXPECT_EQ(screens().currentName(), Screens::UPGRADES);
    EXPECT_EQ(balance(), 0);
    EXPECT_EQ(launches(), 0);
    EXPECT_DOUBLE_EQ(sounds.getGroup(SoundManager::MUSIC)->volume(), savedMusic);
    EXPECT_TRUE(sounds.isMuted(SoundManager::SFX));
    // The flight's entities are gone along with its gains.
    EXPECT_FALSE(platform::EntityRegistry::instance().find("Rocket"));
    EXPECT_FALSE(RocketInfo::info().challenges->selectedChallange());
    // The shop runs: neither the pause nor anything of the flight holds time.
    EXPECT_TRUE(processes().isRunning());
    // Nothing reaches the device until the shop is left.
    EXPECT_FALSE(std::filesystem::exists(saveRecord()));
}

TEST_F(GameScreenTest, RestartSavesKeepsTheChallengeAndFliesAgainFromACleanWindow) {
    launch();
    const auto challenge = std::make_shared<QuietChallenge>();
    // Selected after the start, so the trip through the shop in launch() cannot have touched it.
    RocketInfo::info().challenges->setSelected(challenge);
    RocketInfo::statistic().sendVar(GameStatistic::MONEY, 700);
    SoundManager::instance().setVolume(0.4, SoundManager::SFX);
    tap("pauseBtn");
    // Deleted so that finding it again proves that the restart saved, unlike the menu button.
    std::filesystem::remove(saveRecord());

    tap("pauseWnd.restartBtn");
    EXPECT_EQ(screens().currentName(), Screens::GAME);
    EXPECT_TRUE(std::filesystem::exists(saveRecord()));
    EXPECT_EQ(RocketInfo::info().challenges->selectedChallange(), challenge);
    // The 700 earned in the abandoned flight is dropped even though the restart saves.
    EXPECT_EQ(balance(), 0);
    EXPECT_NE(SoundManager::instance().getGroup(SoundManager::SFX)->volume(), 0.4);
    EXPECT_FALSE(screen()->game()->pause());
    EXPECT_FALSE(part("pauseWnd")->visible());
    ASSERT_TRUE(runUntil([] { return RocketBuilder::state().started; }, kSettleFrames));
    // One and not two: the abandoned launch is taken back before the new one is counted.
    EXPECT_EQ(launches(), 1);
    RocketInfo::info().challenges->setSelected(nullptr);
}

TEST_F(GameScreenTest, PanelsLeftPartWayThroughTheirSlideStandAtRestInTheNextFlight) {
    // Where the window's own art rests them.
    const auto art = libraryClip("GameWindow");
    ASSERT_TRUE(art);
    // Read from a separate clip of the window's art, not from the live window, whose panels an
    // earlier flight may have moved.
    const double heightRest = art->getChildByName("heightBar")->x();
    const double hullRest = art->getChildByName("hpPanel")->x();
    // Each case names a panel, the component on the "game" entity that slides it, and the step
    // that sets the slide going.
    const struct {
        const char* panel;
        const char* slide;
        std::function<void()> start;
    } cases[] = {
        {"heightBar", "switchDiplay",
         [this] {
             // Just short of space: the next tick switches, and the slide runs once the transfer ends.
             auto body = platform::lookup<platform::PhysicsBodyComponent>("Rocket", "Spatial");
             // Up is negative y, so this puts the rocket high above the pad without flying there.
             body->setPosition({0, -59900});
             body->setLinearVelocity({0, 0});
             // Waits for the transfer to begin and then to end. Waiting only for the end would
             // succeed at once, because the flag is also down before the transfer.
             ASSERT_TRUE(runUntil([] { return GameBuilder::state()._changing; }, 5));
             ASSERT_TRUE(runUntil([] { return !GameBuilder::state()._changing; }, kSettleFrames));
         }},
        {"hpPanel", "switchHP", [this] { tap("hpPanel.selfDestrBar.destrBtn"); }},
    };
    for (const auto& c : cases) {
        launch();
        c.start();
        // Enough frames to be under way, too few to finish; the two assertions below make sure of
        // both, or the case would test nothing.
        host->runFrames(8);
        const auto flight = platform::EntityRegistry::instance().find("game");
        ASSERT_TRUE(flight && flight->hasComponent(c.slide)) << c.panel;
        // The name is compared as a std::string, since comparing two char pointers would compare
        // addresses.
        ASSERT_NE(part(c.panel)->x(), c.panel == std::string("heightBar") ? heightRest : hullRest);
        tap("pauseBtn");
        tap("pauseWnd.menuBtn");
        ASSERT_EQ(screens().currentName(), Screens::UPGRADES);

        launch();
        // Both panels are checked after either slide. Exact equality is meant: a panel at rest has
        // the very number from the art.
        EXPECT_EQ(part("heightBar")->x(), heightRest) << "after leaving the slide of " << c.panel;
        EXPECT_EQ(part("hpPanel")->x(), hullRest) << "after leaving the slide of " << c.panel;
        // Leaves the flight, so that the next case launches from the shop again.
        tap("pauseBtn");
        tap("pauseWnd.menuBtn");
    }
}

TEST_F(GameScreenTest, FirstStepsIsAnnouncedInFlightWithItsBadgeNameAndSound) {
    launch();
    const auto holder = screen()->window()->child<platform::DisplayObjectContainer>("achMessengerHolder");
    ASSERT_TRUE(holder);
    // Shows that the pop-up found below comes from the height reached and was not there before.
    EXPECT_TRUE(popUpsIn(*holder).empty());
    // Above 1000 ft (200 px) the best height completes the achievement in the next tick.
    auto body = platform::lookup<platform::PhysicsBodyComponent>("Rocket", "Spatial");
    body->setPosition({2, -100});
    // The height is noticed in a tick, so a few frames are enough; a longer wait would hide a late
    // announcement.
    ASSERT_TRUE(runUntil([&] { return !popUpsIn(*holder).empty(); }, 5));

    const auto popUps = popUpsIn(*holder);
    // One achievement gives one pop-up, even though the rocket stays above the height for several
    // ticks.
    ASSERT_EQ(popUps.size(), 1u);
    const auto name = popUps[0]->descendant<platform::TextField>("txt_mov.txt");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "First steps");
    // The badge as it stands now: its completed frame.
    const auto icon = popUps[0]->child<platform::DisplayObjectContainer>("icon");
    ASSERT_TRUE(icon && icon->numChildren() == 1);
    const auto badge = std::dynamic_pointer_cast<platform::MovieClip>(icon->getChildAt(0));
    ASSERT_TRUE(badge && badge->definition());
    EXPECT_EQ(badge->definition()->name, "AchIconFisrtStepsMov");
    EXPECT_EQ(badge->currentFrame(), 2);
    const auto playing = platform::Run::current().single<platform::SoundMixer>().playingSymbols();
    // Only the end of the symbol is compared, so any prefix in front of the name is accepted.
    EXPECT_TRUE(std::any_of(playing.begin(), playing.end(), [](const std::string& sound) {
        return sound.ends_with("AchievementSnd");
    })) << testing::PrintToString(playing);

    // It eases out and goes by itself, one frame a tick.
    host->runFrames(popUps[0]->totalFrames() + 1);
    EXPECT_TRUE(popUpsIn(*holder).empty());
}

/// The demo of the help page on the game window, or null.
std::shared_ptr<platform::MovieClip> demoOnShow() {
    // The page is not looked up by name: it is the first clip on the window that has a child
    // called "demo".
    for (const auto& child : GameScreenTest::screen()->window()->children()) {
        if (const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child)) {
            if (auto demo = clip->child<platform::MovieClip>("demo")) {
                return demo;
            }
        }
    }
    return nullptr;
}

/// Runs the demo of the page on show through its resting frames, tapping at each, and gives the
/// frames where it came to rest.
std::vector<int> restsOfDemo(host::HeadlessHost& host, const std::shared_ptr<UIComponent>& display) {
    std::vector<int> rests;
    // The guard stops a page that never closes after ten rests; the frames listed so far then fail
    // the caller's comparison.
    for (int guard = 0; guard < 10 && display->isHelpShowing(); ++guard) {
        const auto demo = demoOnShow();
        if (!demo) {
            break;
        }
        // At rest once the frame holds for a few displayed frames.
        constexpr int kHeld = 3;
        int held = 0;
        // Counts displayed frames in a row without movement and starts over on a change: 43, 44,
        // 44, 44, 44 gives 0, 1, 2, 3, and 44 is recorded. The limit of 600 ends the wait if the
        // demo never holds still.
        for (int frame = 0; frame < 600 && held < kHeld; ++frame) {
            const int before = demo->currentFrame();
            host.runFrames(1);
            held = demo->currentFrame() == before ? held + 1 : 0;
        }
        rests.push_back(demo->currentFrame());
        // The tap moves the demo on from its rest or, at the last one, closes the page, which ends
        // the outer loop. A tap that the host could not make ends it too.
        if (!host.tap("demo").empty()) {
            break;
        }
    }
    return rests;
}

TEST_F(GameScreenTest, HelpButtonShowsTheSeenFlightPageAndItsClosingTapEndsThePause) {
    launch();
    tap("pauseBtn");
    // Opened from the pause, so two things now hold the flight, the pause and the page; the
    // closing tap has to lift both.
    tap("helpGameBtn");
    const auto display = ui();
    ASSERT_TRUE(display);
    ASSERT_TRUE(display->isHelpShowing());
    EXPECT_EQ(display->helpType(), "help1");
    EXPECT_TRUE(processes().isStoppedBy(platform::StopReason::HelpPage));

    // Six rests mean six taps, the last of them at frame 442, where the page closes.
    EXPECT_EQ(restsOfDemo(*host, display), (std::vector<int>{44, 87, 131, 176, 241, 442}));
    EXPECT_FALSE(display->isHelpShowing());
    EXPECT_FALSE(part("pauseWnd")->visible());
    EXPECT_FALSE(screen()->game()->pause());
    EXPECT_TRUE(processes().isRunning());
}

TEST_F(GameScreenTest, PointerPageRestsTwiceThenCloses) {
    launch();
    const auto display = ui();
    ASSERT_TRUE(display);
    // Opened directly, with no pause before it, so closing the page is all it takes for time to
    // run again.
    display->showHelp("mouse", true);
    ASSERT_TRUE(display->isHelpShowing());
    // Two resting frames for the pointer and then the closing one at 442, where the longer page
    // also ends.
    EXPECT_EQ(restsOfDemo(*host, display), (std::vector<int>{44, 87, 442}));
    EXPECT_FALSE(display->isHelpShowing());
    EXPECT_TRUE(processes().isRunning());
}

TEST_F(GameScreenTest, ResultClipCarriesEveryPartThePanelFills) {
    // Checks the art alone, without a flight: a part renamed or missing in the clip shows up here
    // by name.
    const auto clip = libraryClip("img.gui.result.ResultAnimMov");
    ASSERT_TRUE(clip);
    const auto window = clip->child<platform::MovieClip>("window");
    ASSERT_TRUE(window);
    for (const char* name : {"end", "restartBtn", "fbButton"}) {
        EXPECT_TRUE(window->child<platform::SimpleButton>(name)) << name;
    }
    for (const char* name : {"timeTxt", "heightTxt", "cargoTxt", "totalTxt", "resuorseTxt1"}) {
        EXPECT_TRUE(window->child<platform::TextField>(name)) << name;
    }
    for (const char* name :
         {"timeMoney", "heightMoney", "checkpoints", "achievements", "gathered", "bonusValue"}) {
        // Every line of the result needs its own text at txt.value and more than one frame, or
        // there would be no animation to play.
        const auto line = window->child<platform::MovieClip>(name);
        ASSERT_TRUE(line) << name;
        EXPECT_TRUE(line->descendant<platform::TextField>("txt.value")) << name;
        EXPECT_GT(line->totalFrames(), 1) << name;
    }
    EXPECT_GT(window->child<platform::MovieClip>("bonusAnim")->totalFrames(), 1);
    for (const char* name : {"heightTxt1", "totalTxt1", "resuorseTxt2"}) {
        const auto counter = window->child<platform::DisplayObjectContainer>(name);
        ASSERT_TRUE(counter) << name;
        // Seven places, ms0 to ms6, enough for 9,999,999. Each has ten frames, as many as there
        // are decimal digits.
        for (int place = 0; place < 7; ++place) {
            const auto digit = counter->child<platform::MovieClip>("ms" + std::to_string(place));
            ASSERT_TRUE(digit) << name << place;
            EXPECT_EQ(digit->totalFrames(), 10);
        }
    }
}

}  // namespace
}  // namespace velmorra
