// The outside services over whole runs of the game: every call a phone is asked for, in order, from
// the start-up through the menu and a flight to its result; the same run on a desktop asks nothing.

#include "MobileVars.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "GameApplication.h"
#include "UniqueTestFolder.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/PhoneServices.h"
#include "host/headless/RecordingAlerts.h"
#include "platform/app/DisplayPath.h"
#include "platform/app/ServiceLog.h"
#include "platform/core/Run.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/entity/ScreenManager.h"
#include "upg_ach_game/Screens.h"

namespace velmorra {
namespace {

using Calls = std::vector<std::string>;

// An upper limit, not a fixed wait: toMainMenu() stops at the first frame that shows the menu.
constexpr int kIntroFrames = 2000;
/// Long enough for the default rocket to burn out, fall and come to rest.
constexpr int kFlightFrames = 3000;

// Compared element by element, so both the order and the exact text matter. The rating prompt,
// when due, comes at index 5, between social.start and analytics.tracker.
const Calls kStartUp = {
    "ads.testDevice 7E3B9D1A5C8F2E6B0D4A9C7E1B3F5D82",
    "ads.bannerUnit ca-app-pub-3071625908312650/8205716493",
    "ads.interstitialUnit ca-app-pub-3071625908312650/5710293817",
    "interstitials.start 0e7a3c9f1b2d8e6a4c5f7b3e",
    "social.start 408215930641852",
    "analytics.tracker UA-71093527-1",
    "analytics.view Home",
};
/// The screens are made once, after the intro.
const Calls kScreensMade = {"ads.showBanner", "analytics.view MenuScreen", "analytics.view GameScreen"};

// launch() must run before any helper that uses `game`. The folder lasts for the whole test while
// hosts come and go, so a second launch finds the files the first one saved.
class MobileVarsTest : public testing::Test {
  protected:
    void SetUp() override { folder = velmorra::uniqueTestFolder("velmorra-mobile"); }
    // The host goes first, so that it cannot write into the folder while or after it is removed.
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(folder);
    }

    // Destroys the old host before building the next, so two never share the folder. `arch`
    // decides whether the services run: the tests get them with "ARM" and none with "x86_64". A
    // fatal check here ends only this helper, not the calling test.
    void launch(const std::string& arch) {
        game.reset();
        host::HeadlessOptions options;
        options.saveDir = folder;
        options.assets = VELMORRA_ASSET_DIR;
        options.arch = arch;
        game = std::make_unique<host::HeadlessHost>(options);
        ASSERT_EQ(game->error(), "");
        game->start(createApplication());
    }
    void toMainMenu() {
        for (int frame = 0; frame < kIntroFrames && screen() != Screens::MAIN_MENU; ++frame) {
            game->runFrames(1);
        }
        ASSERT_EQ(screen(), Screens::MAIN_MENU);
    }
    /// From the menu to the result of one flight of a returning player, through the flight's help page.
    void flyToResult() {
        // tap() returns an empty string on success and some other text when the tap is refused.
        ASSERT_EQ(game->tap("playBtn"), "");
        ASSERT_EQ(game->tap("gameBtn"), "");
        // Each number is the count of frames to wait before tapping that page away: six taps over
        // 300 frames.
        for (int page : {50, 50, 50, 50, 70, 30}) {
            game->runFrames(page);
            ASSERT_EQ(game->tap("demo"), "");
        }
        game->runFrames(kFlightFrames);
        ASSERT_EQ(game->tap("end"), "");
        EXPECT_EQ(screen(), Screens::UPGRADES);
    }
    // Call this before launch(), so the save is in place when the game starts. copy_file() throws
    // if the target already exists, so it works once per folder.
    void returningPlayer() const {
        std::filesystem::copy_file(
            std::filesystem::path(VELMORRA_SOURCE_DIR) / "tests/play/saves/returning-player.json",
            folder / "dravelk2.json");
    }
    static std::string screen() { return platform::ScreenManager::instance().currentName(); }
    static Calls calls() { return platform::Run::current().single<platform::ServiceLog>().calls(); }
    static void clearCalls() { platform::Run::current().single<platform::ServiceLog>().clear(); }
    std::string buttonText(const std::string& path) const {
        // A path that is not found and an object that is not a text field both end as null. The
        // "(none)" then makes the comparison fail with a readable value.
        auto text =
            std::dynamic_pointer_cast<platform::TextField>(platform::findOnDisplay(game->stage(), path));
        return text ? text->text() : "(none)";
    }

    std::filesystem::path folder;
    std::unique_ptr<host::HeadlessHost> game;
};

TEST_F(MobileVarsTest, APhoneRunAsksForEachServiceInOrder) {
    returningPlayer();
    launch("ARM");
    toMainMenu();
    // Seven start-up calls and then three from making the screens, ten in all.
    Calls expected = kStartUp;
    expected.insert(expected.end(), kScreensMade.begin(), kScreensMade.end());
    EXPECT_EQ(calls(), expected);
    EXPECT_EQ(buttonText("googlebtnMc.statsTxt"), "SIGN IN");
    EXPECT_EQ(buttonText("facebookbtnMc.statsTxt"), "LOGIN");

    clearCalls();
    ASSERT_EQ(game->tap("skip1"), "");
    EXPECT_EQ(calls(), (Calls{"ads.hideBanner", "ads.showBanner"}));

    clearCalls();
    ASSERT_EQ(game->tap("googlebtnMc"), "");
    // The sign-in stays open until the test answers it. The frames that follow let the answer
    // reach the button's label.
    game->phone()->games->finishSignIn(true);
    game->runFrames(2);
    EXPECT_EQ(buttonText("googlebtnMc.statsTxt"), "SIGN OUT");
    ASSERT_EQ(game->tap("LaderBtn"), "");
    EXPECT_EQ(calls(), (Calls{"games.signIn", "games.leaderboards"}));

    clearCalls();
    flyToResult();
    // A copy, checked for size first because the lines below slice and index it up to entry 6.
    Calls flight = calls();
    ASSERT_EQ(flight.size(), 7u) << testing::PrintToString(flight);
    EXPECT_EQ(Calls(flight.begin(), flight.begin() + 5),
              (Calls{"ads.hideBanner", "interstitials.request",  // continue
                     "ads.showBanner", "interstitials.request", "analytics.view ResultScreen"}));
    // Only the beginning is compared, so the test does not depend on what the flight puts after
    // it.
    EXPECT_TRUE(flight[5].starts_with("games.submit XrpL5mTwq8BZoKvyDn ")) << flight[5];
    EXPECT_EQ(flight[6], "ads.hideBanner");  // the end button

    // An interstitial asked for earlier shows when it arrives, over whatever screen is up; the next
    // call then asks for a new one.
    clearCalls();
    game->phone()->interstitialAds->deliver();
    game->runFrames(1);
    ASSERT_EQ(game->tap("mainMenuBtn"), "");
    EXPECT_EQ(screen(), Screens::MAIN_MENU);
    EXPECT_EQ(calls(),
              (Calls{"interstitials.show", "ads.hideBanner", "ads.showBanner", "interstitials.request"}));

    // The login offer shows until the first login, which posts the story once.
    const auto badge = platform::findOnDisplay(game->stage(), "fbPop");
    // Fatal, because the badge is dereferenced next. The same object is looked at again after the
    // login.
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->visible());
    ASSERT_EQ(game->tap("facebookbtnMc"), "");
    game->phone()->social->finishLogin(host::RecordingSocialService::LoginOutcome::LoggedIn);
    game->runFrames(2);
    EXPECT_FALSE(badge->visible());
    EXPECT_EQ(buttonText("facebookbtnMc.statsTxt"), "LOGOUT");
    EXPECT_TRUE(calls().back().starts_with("social.request POST me/feed ")) << calls().back();

    clearCalls();
    game->key(platform::Key::Back);
    // The second press comes while the question is open and must not open another, hence the
    // single alert in the log.
    game->key(platform::Key::Back);
    EXPECT_EQ(calls(), (Calls{"alert.show Confirm Exit [Yes] [No]"}));
    // Closing the question without a choice lets the next Back ask again. Answer 0 is then the
    // first button, Yes, which requests the exit.
    ASSERT_TRUE(game->alerts().answer(platform::Alert::kDismissed));
    game->runFrames(1);
    game->key(platform::Key::Back);
    ASSERT_TRUE(game->alerts().answer(0));
    game->runFrames(1);
    EXPECT_TRUE(game->exitRequested());
}

TEST_F(MobileVarsTest, TheRatingPromptOpensDuringTheThirdStartUpAndItsRecordsReachTheDisk) {
    // All three launches use the same folder, so the count on disk goes 1, 2, 3.
    for (int launchNumber = 1; launchNumber <= 3; ++launchNumber) {
        launch("ARM");
        game->runFrames(1);
        // Losing the focus makes the game write its records, so the files are read only after
        // this.
        game->focus(false);
        const nlohmann::json rate = nlohmann::json::parse(std::ifstream(folder / "RateGame.json"));
        EXPECT_EQ(rate["launchCount"], launchNumber) << "written when the app went to the background";
        EXPECT_TRUE(std::filesystem::exists(folder / "fbstate.json"));
    }
    // Holds one start-up only, although there were three launches: the log starts anew with each
    // of them.
    Calls expected = kStartUp;
    expected.insert(expected.begin() + 5, "alert.show Rate Us! [Rate] [Ask Later]");
    EXPECT_EQ(calls(), expected);
}

TEST_F(MobileVarsTest, AnyOtherDeviceAsksForNothing) {
    returningPlayer();
    launch("x86_64");
    toMainMenu();
    ASSERT_EQ(game->tap("skip1"), "");
    // Here a non-empty answer is wanted: the tap has to be refused.
    EXPECT_NE(game->tap("googlebtnMc"), "") << "the service buttons stay off";
    EXPECT_EQ(buttonText("facebookbtnMc.statsTxt"), "LOGIN");
    flyToResult();
    game->key(platform::Key::Back);
    game->focus(false);
    // The log was not cleared in this test, so one check covers the start-up, the menu, the
    // flight, the Back key and the loss of focus.
    EXPECT_EQ(calls(), Calls{});
    EXPECT_FALSE(MobileVars::started());
    EXPECT_FALSE(std::filesystem::exists(folder / "RateGame.json"));
    EXPECT_FALSE(std::filesystem::exists(folder / "fbstate.json"));
}

}  // namespace
}  // namespace velmorra
