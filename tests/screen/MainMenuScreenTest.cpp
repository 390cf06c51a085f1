// The main menu on the real game, headless: the story intro's stops and skips, and which of New game
// and Continue it offers.

#include "screen/MainMenuScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "HeadlessGameFixture.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "platform/app/Application.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/entity/ScreenManager.h"
#include "upg_ach_game/Screens.h"

namespace velmorra {
namespace {

// These tests drive the real game through host and read the results from the display list. The
// helpers look the screen up again on each call and keep no pointer, so they still read the right
// window after a test has gone to another screen and back. They need the main menu to be
// registered as a MainMenuScreen.
class MainMenuScreenTest : public HeadlessGameFixture {
  protected:
    void SetUp() override { startGame({}); }

    static platform::ScreenManager& screens() { return platform::ScreenManager::instance(); }
    static std::shared_ptr<platform::MovieClip> window() {
        return std::dynamic_pointer_cast<MainMenuScreen>(screens().screen(Screens::MAIN_MENU))->window();
    }
    static std::shared_ptr<platform::MovieClip> story() {
        return window()->child<platform::MovieClip>("storyplay");
    }
    static bool visible(const char* path) { return window()->descendant(path)->visible(); }
    // The predicate tests story() before reading its frame, because the window need not hold the
    // clip at each moment it is asked. It returns on the first match, so true means that the frame
    // was reached, not that the story stopped there.
    bool runToStoryFrame(int frame) {
        return runUntil([frame] { return story() && story()->currentFrame() == frame; }, 600);
    }
};

TEST_F(MainMenuScreenTest, TheStoryWaitsAtEachStopUntilTappedOn) {
    ASSERT_TRUE(story());
    // Each pass starts where the last tap left the story, so the stops have to be listed in the
    // order in which they play.
    for (const int stop : MainMenuScreen::kStoryStops) {
        ASSERT_TRUE(runToStoryFrame(stop)) << stop;
        // A story that merely passes through the frame would also satisfy runToStoryFrame; being
        // on the same frame after three more is what shows that it waits.
        host->runFrames(3);
        EXPECT_EQ(story()->currentFrame(), stop) << "the story waits";
        EXPECT_TRUE(visible("skip.skipBtn")) << stop;
        ASSERT_EQ(host->tap("skip.skipBtn"), "");
        EXPECT_GT(story()->currentFrame(), stop);
        EXPECT_FALSE(visible("skip.skipBtn")) << stop;
    }
    // After the last stop the story plays to its end and hands over to the menu.
    ASSERT_TRUE(runUntil([] { return window()->currentFrame() == 2; }, 200));
}

TEST_F(MainMenuScreenTest, SkipAllGoesStraightToTheMenu) {
    ASSERT_TRUE(runToStoryFrame(60));
    // Tapping on from frame 60 sets the story moving again, so that skip1 is tried at frame 100
    // while a scene plays and not at a stop.
    ASSERT_EQ(host->tap("skip.skipBtn"), "");
    ASSERT_TRUE(runToStoryFrame(100)) << "mid-scene";
    ASSERT_EQ(host->tap("skip1"), "");
    EXPECT_EQ(window()->currentFrame(), 2);
}

TEST_F(MainMenuScreenTest, ContinueReplacesNewGameOnceARocketHasBeenLaunched) {
    ASSERT_EQ(host->tap("skip1"), "");
    EXPECT_TRUE(visible("newBtn"));
    EXPECT_FALSE(visible("playBtn"));

    // The menu is already up when the day changes, so the test leaves it and returns: the buttons
    // are then read on a menu shown after the change.
    RocketInfo::statistic().sendVar(GameStatistic::DAY, 1);
    screens().goTo(Screens::UPGRADES);
    host->runFrames(1);
    screens().goTo(Screens::MAIN_MENU);
    host->runFrames(1);
    EXPECT_FALSE(visible("newBtn"));
    EXPECT_TRUE(visible("playBtn"));
}

/// What a look draws: its pictures and the words of its texts.
struct Look {
    // Pictures are told apart by the address of their data, so two bitmaps that share one picture
    // count once. The pointers do not own anything: a Look is good only while the objects it was
    // taken from keep their pictures.
    std::set<const platform::BitmapData*> pictures;
    std::set<std::string> words;
};
// Walks the object and everything below it. Place, size and visibility are not looked at, so a
// hidden child counts as well.
void collectLook(const platform::DisplayObject& object, Look& look) {
    if (const auto* bitmap = dynamic_cast<const platform::Bitmap*>(&object)) {
        look.pictures.insert(bitmap->bitmapData().get());
    }
    if (const auto* text = dynamic_cast<const platform::TextField*>(&object)) {
        look.words.insert(text->text());
    }
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            collectLook(*child, look);
        }
    }
}
// A missing state gives an empty Look instead of failing here.
Look lookOf(const std::shared_ptr<platform::DisplayObject>& state) {
    Look look;
    if (state) {
        collectLook(*state, look);
    }
    return look;
}

TEST_F(MainMenuScreenTest, TheLeaderboardButtonHasALookOfItsOwnAndShowsItsPress) {
    const auto leaderboard = window()->child<platform::SimpleButton>("LaderBtn");
    ASSERT_TRUE(leaderboard);
    const auto help = std::dynamic_pointer_cast<platform::SimpleButton>(
        platform::AssetLibrary::instance().create("MnHelpBtn"));
    ASSERT_TRUE(help);
    const Look up = lookOf(leaderboard->upState());
    const Look helpUp = lookOf(help->upState());
    // std::includes needs sorted ranges, which std::set provides. An empty set is included in any
    // other, so a button without pictures fails this check too.
    EXPECT_FALSE(
        std::includes(helpUp.pictures.begin(), helpUp.pictures.end(), up.pictures.begin(), up.pictures.end()))
        << "it draws something that the help button does not";
    EXPECT_EQ(up.words.count("?"), 0u);

    // Only the pictures are compared: a pressed state that moved or scaled the same picture would
    // not count as different.
    EXPECT_NE(lookOf(leaderboard->downState()).pictures, up.pictures) << "pressed, it looks otherwise";
    const platform::Rect hit = leaderboard->hitTestState()->getBounds(*leaderboard->hitTestState());
    EXPECT_GE(hit.width, 44);
    EXPECT_GE(hit.height, 44);
}

}  // namespace
}  // namespace velmorra
