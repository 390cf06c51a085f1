// The challenge list on the real window: a tile per challenge with its icon and marks, taps that only
// close the help page, and the selection let go of.
#include "screen/ChallengesScreen.h"

#include <gtest/gtest.h>

#include "engineItems/Conctructor.h"
#include "info/RocketInfo.h"
#include "info/challenges/ChallengesManager.h"
#include "platform/app/TableOverrides.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Run.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "screen/HelpPage.h"
#include "support/data/UserData.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {
namespace {

// Runs the screen without the whole game: real assets, but a challenge table of its own and events
// sent straight to the tiles.
class ChallengesScreenTest : public testing::Test {
  protected:
    // The order matters: assets, table and stored states are in place before RocketInfo::info()
    // and the screen are asked for, so that both find this list and not the game's own.
    ChallengesScreenTest() {
        platform::AssetLibrary::instance().load(VELMORRA_ASSET_DIR);
        // One challenge for each look of a tile: open, closed behind a height of 9000 that a fresh
        // run has not reached, completed, and bought. The last has a type with no challenge behind
        // it and must give no tile.
        platform::Run::current().single<platform::TableOverrides>().set("challenges.xml", R"(<data>
                <open type="race" name="Open race" img="ChIconRace"/>
                <closed type="cargo" name="Closed cargo" checkStat="st_maxH" checkValue="9000"/>
                <done type="info" name="Done info" img="ChIconInfo"/>
                <bought type="return" name="Bought return" img="ChIconReturn"/>
                <unknown type="nothing"/>
            </data>)");
        // A challenge's state is stored under its own id, so these keys have to match the tags in
        // the table above.
        UserData::instance().setData("done", BaseChallenge::STATE_COMPLETE);
        UserData::instance().setData("bought", BaseChallenge::STATE_BOUGHT);
        Zylo::setFactories(std::make_shared<Conctructor>(), nullptr);
        RocketInfo::info();
        screen = BasicScreen::make<ChallengesScreen>();
    }
    // Tiles are children of the window named by challenge id; the result is null when there is
    // none.
    std::shared_ptr<platform::MovieClip> tile(const char* id) const {
        return screen->window()->child<platform::MovieClip>(id);
    }
    // The mark must exist on the tile, since the result is used without a check.
    static bool visible(const std::shared_ptr<platform::MovieClip>& tile, const char* mark) {
        return tile->getChildByName(mark)->visible();
    }
    // Dispatches on the target itself, with no hit test, so a tile gets the event even when
    // something lies over it.
    static void touch(const std::shared_ptr<platform::MovieClip>& target, std::string_view type) {
        platform::TouchEvent event(type, true, 0, true, {}, {});
        target->dispatchEvent(event);
    }
    static void tap(const std::shared_ptr<platform::MovieClip>& target) {
        touch(target, platform::TouchEvent::CLICK);
    }
    static const std::shared_ptr<ChallengesManager>& challenges() { return RocketInfo::info().challenges; }

    // Declared before the screen, so it exists when the constructor's body runs and is destroyed
    // after the screen.
    platform::Run run;
    std::shared_ptr<ChallengesScreen> screen;
};

TEST_F(ChallengesScreenTest, EveryChallengeGetsATileWithItsIconNameAndMarks) {
    screen->onShow();
    EXPECT_EQ(tile("unknown"), nullptr);
    // The notice for an empty list stays hidden, as there are challenges to show.
    EXPECT_FALSE(screen->window()->getChildByName("emptyTxt")->visible());

    const struct {
        const char* id;
        const char* name;
        bool icon, covered, completed, bought;
    } cases[] = {
        {"open", "Open race", true, false, false, false},
        {"closed", "Closed cargo", false, true, false, false},
        {"done", "Done info", true, false, true, false},
        {"bought", "Bought return", true, false, false, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.id);
        const auto bound = tile(each.id);
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(bound->child<platform::TextField>("nameTxt")->text(), each.name);
        // The holder has one child when an icon was put in. "closed" is the row without an img and
        // expects none.
        EXPECT_EQ(bound->child<platform::MovieClip>("imgHolder")->numChildren() == 1, each.icon);
        EXPECT_EQ(visible(bound, "cover"), each.covered);
        EXPECT_EQ(visible(bound, "wasCompleted"), each.completed);
        EXPECT_EQ(visible(bound, "wasBought"), each.bought);
    }
    // Four to a row, left to right, then the next row down.
    EXPECT_LT(tile("open")->x(), tile("closed")->x());
    EXPECT_DOUBLE_EQ(tile("open")->y(), tile("bought")->y());
}

TEST_F(ChallengesScreenTest, ShowingLetsGoOfTheSelectionAndATapOnlyClosesTheHelpPage) {
    // Something is selected first; otherwise a null selection after onShow would prove nothing.
    challenges()->setSelected(challenges()->challanges().front());
    screen->onShow();
    EXPECT_EQ(challenges()->selectedChallange(), nullptr);
    // The page must still be unseen here, so that the check after the tap shows that the tap
    // closed it.
    ASSERT_FALSE(HelpPage::seen("mission2"));

    tap(tile("open"));
    EXPECT_TRUE(HelpPage::seen("mission2"));
    // The tap landed on an open challenge, yet it was spent on the page and selected nothing.
    EXPECT_EQ(challenges()->selectedChallange(), nullptr);
}

TEST_F(ChallengesScreenTest, ThePointerGrowsATileAndLeavingRestoresIt) {
    screen->onShow();
    const auto bound = tile("open");
    // The scale at rest is read from the tile, so the test does not depend on the size the layout
    // gives it.
    const double rest = bound->scaleX();
    touch(bound, platform::TouchEvent::MOUSE_OVER);
    EXPECT_GT(bound->scaleX(), rest);
    touch(bound, platform::TouchEvent::MOUSE_OUT);
    EXPECT_DOUBLE_EQ(bound->scaleX(), rest);
}

}  // namespace
}  // namespace velmorra
