// The achievements screen of the game, headless: the description panel of every badge, with the
// game's own texts, fits its words and stays clear of the MENU button.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HeadlessGameFixture.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/entity/ScreenManager.h"
#include "upg_ach_game/Screens.h"
#include "upg_ach_game/screens/BasicScreen.h"

namespace velmorra {
namespace {

// The scene's width and height, which the panel's box must stay within.
constexpr double kSceneWidth = 480;
constexpr double kSceneHeight = 800;
/// Text may reach this far past its box before a glyph would be cut, px.
constexpr double kFitSlack = 0.5;

class AchievementsScreenTest : public HeadlessGameFixture {
  protected:
    void SetUp() override {
        startGame({});
        platform::ScreenManager::instance().goTo(Screens::ACHIEVEMENTS);
        host->runFrames(30);
    }
    // Null when the achievements screen is missing or is not a BasicScreen; the test asserts on it
    // before using it.
    static std::shared_ptr<platform::MovieClip> window() {
        const auto screen = std::dynamic_pointer_cast<BasicScreen>(
            platform::ScreenManager::instance().screen(Screens::ACHIEVEMENTS));
        return screen ? screen->window() : nullptr;
    }
};

TEST_F(AchievementsScreenTest, EveryBadgesPanelFitsItsTextsAndKeepsClearOfTheMenuButton) {
    const auto shown = window();
    ASSERT_TRUE(shown);
    const auto panel = shown->child<platform::DisplayObjectContainer>("descriptionPanel");
    const auto menu = shown->getChildByName("mainMenuBtn");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(menu);
    // Measured in the window's coordinates, as the panel's box is below, so the two can be
    // compared directly. Once is enough because the button is not touched by the loop.
    const platform::Rect menuBox = menu->getBounds(*shown);
    int badges = 0;
    for (const auto& child : shown->children()) {
        const std::string badge = child->name();
        // True only when the name starts with "ach_": rfind from position 0 can match nowhere
        // else. Buttons, panels and other children are skipped.
        if (badge.rfind("ach_", 0) != 0) {
            continue;
        }
        SCOPED_TRACE(badge);
        ++badges;
        // The badge is held down, not tapped, so that the panel can be measured while it is up.
        // The release at the end of the pass lets the next badge start afresh.
        ASSERT_EQ(host->press(badge), "");
        EXPECT_TRUE(panel->visible());
        for (const char* name : {"nameTxt", "descriptionTxt", "progressTxt", "rewardTxt", "bonusTxt"}) {
            const auto text = panel->child<platform::TextField>(name);
            ASSERT_TRUE(text) << name;
            // Compares the laid-out text with its field: in a box 200 wide, text of 200.5 passes
            // and 200.6 fails. The height check catches words that wrapped onto a line too many.
            EXPECT_LE(text->textWidth(), text->boxWidth() + kFitSlack) << name << ": " << text->text();
            EXPECT_LE(text->textHeight(), text->boxHeight() + kFitSlack) << name << ": " << text->text();
        }
        // Taken anew for each badge, after the texts are filled in, since its position and size
        // may change with the badge.
        const platform::Rect box = panel->getBounds(*shown);
        EXPECT_FALSE(box.intersects(menuBox)) << "the panel lies over the MENU button";
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.x + box.width, kSceneWidth);
        EXPECT_LE(box.y + box.height, kSceneHeight);
        ASSERT_EQ(host->release(badge), "");
    }
    // Without this count, a renamed prefix or missing badges would let the loop check nothing and
    // still pass. Adding a badge to the window means raising it.
    EXPECT_EQ(badges, 19);
}

}  // namespace
}  // namespace velmorra
