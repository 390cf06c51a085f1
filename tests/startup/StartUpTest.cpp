// The start-up as a player meets it: the intro, the hand-over and the main menu, on a first launch and
// on a second launch over the same save folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "GameApplication.h"
#include "Preloader.h"
#include "UniqueTestFolder.h"
#include "host/headless/HeadlessHost.h"
#include "platform/app/ServiceLog.h"
#include "platform/core/Run.h"
#include "platform/device/Device.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/entity/ScreenManager.h"
#include "settings/GameSettings.h"
#include "support/data/UserData.h"
#include "support/engine/SoundManager.h"
#include "timeline/Symbol47_37.h"
#include "upg_ach_game/Screens.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/PlayerInfo.h"

namespace velmorra {
namespace {

/// Enough frames for the intro's logo (151) and a little more.
constexpr int kIntroFrames = 160;

class StartUpTest : public testing::Test {
  protected:
    void SetUp() override { folder = velmorra::uniqueTestFolder("velmorra-startup"); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::unique_ptr<host::HeadlessHost> launch(const std::string& arch = "x86_64") {
        host::HeadlessOptions options;
        options.arch = arch;
        options.saveDir = folder;
        options.assets = VELMORRA_ASSET_DIR;
        auto made = std::make_unique<host::HeadlessHost>(options);
        EXPECT_EQ(made->error(), "");
        made->start(createApplication());
        return made;
    }

    static std::string currentScreen() { return platform::ScreenManager::instance().currentName(); }

    std::filesystem::path folder;
};

TEST_F(StartUpTest, TheIntroLeadsToTheMainMenuWithTheProfileLoaded) {
    auto game = launch();
    game->runFrames(kIntroFrames / 2);
    EXPECT_EQ(currentScreen(), "");  // still in the intro

    game->runFrames(kIntroFrames);
    EXPECT_EQ(currentScreen(), Screens::MAIN_MENU);
    EXPECT_DOUBLE_EQ(Zylo::sceneWidth(), 480);
    EXPECT_DOUBLE_EQ(Zylo::sceneHeight(), 800);
    auto& screens = platform::ScreenManager::instance();
    for (const char* name :
         {Screens::GAME, Screens::UPGRADES, Screens::ACHIEVEMENTS, Screens::START_COMICS, Screens::END_COMICS,
          Screens::LEVEL_WIN, Screens::LEVEL_END, Screens::CREDITS, "settings", "challanges"}) {
        EXPECT_TRUE(screens.hasScreen(name)) << name;
    }
    EXPECT_NE(screens.screen(Screens::START_COMICS), screens.screen(Screens::END_COMICS));
    // A first run has written nothing yet: the record stays empty until the profile is saved.
    EXPECT_TRUE(UserData::instance().getData("newgame", true).toBool());
}

TEST_F(StartUpTest, ThePromotionButtonOnTheIntroOpensTheStorePageOnAPhoneOnly) {
    for (const bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        auto game = launch(phone ? "ARM" : "x86_64");
        game->runFrames(2);
        ASSERT_EQ(game->tap("promo.lbtn123"), "") << "it shows on the intro and can be tapped";
        const auto& calls = platform::Run::current().single<platform::ServiceLog>().calls();
        const auto opened =
            std::count(calls.begin(), calls.end(), "link.open " + std::string(Symbol47_37::kStoreLink));
        EXPECT_EQ(opened, phone ? 1 : 0);
        EXPECT_EQ(currentScreen(), "") << "and changes nothing else: the intro goes on";
        game.reset();
        std::filesystem::remove_all(folder);
    }
}

TEST_F(StartUpTest, MusicMutedOnThePreloaderStartsBothCategoriesMuted) {
    auto game = launch();
    game->runFrames(5);
    ASSERT_EQ(game->tap("musicBtn"), "");
    game->runFrames(kIntroFrames);
    ASSERT_EQ(currentScreen(), Screens::MAIN_MENU);
    EXPECT_TRUE(GameSettings::isMusicMuted());
    EXPECT_TRUE(SoundManager::instance().isMuted(SoundManager::MUSIC));
    EXPECT_TRUE(SoundManager::instance().isMuted(SoundManager::SFX));
}

TEST_F(StartUpTest, TheBackKeyNeverReachesLaterListenersNorLeaves) {
    auto game = launch();
    game->runFrames(kIntroFrames);
    bool heard = false;
    auto listener = std::make_shared<int>(0);
    game->stage().addEventListener(platform::KeyboardEvent::KEY_DOWN, listener, &heard,
                                   [&heard](platform::Event&) { heard = true; });
    EXPECT_FALSE(game->stage().keyDown(platform::Key::Back));
    EXPECT_FALSE(heard);
    EXPECT_FALSE(game->stage().keyDown(platform::Key::Menu));
    EXPECT_TRUE(heard);  // the menu key only loses its default
    EXPECT_FALSE(game->exitRequested());
}

// The phone services' start-up leaves the idle mode at normal; the game's own start-up keeps the
// screen lit for the rest of the run.
TEST_F(StartUpTest, APhoneIsKeptAwakeOnceTheGameHasStarted) {
    auto game = launch("ARM");
    game->runFrames(kIntroFrames);
    ASSERT_EQ(currentScreen(), Screens::MAIN_MENU);
    EXPECT_EQ(platform::Device::current().system->idleMode(), platform::IdleMode::KeepAwake);
}

TEST_F(StartUpTest, ASecondLaunchFindsWhatTheFirstSaved) {
    {
        auto game = launch();
        game->runFrames(kIntroFrames);
        ASSERT_EQ(currentScreen(), Screens::MAIN_MENU);
        Zylo::playerInfo()->save();
    }
    auto game = launch();
    game->runFrames(kIntroFrames);
    ASSERT_EQ(currentScreen(), Screens::MAIN_MENU);
    EXPECT_FALSE(UserData::instance().getData("newgame", true).toBool());
    // Every launch starts unmuted, whatever the last one did.
    EXPECT_FALSE(SoundManager::instance().isMuted(SoundManager::MUSIC));
}

}  // namespace
}  // namespace velmorra
