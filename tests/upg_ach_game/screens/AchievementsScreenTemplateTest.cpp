/*
 * Builds an achievements window by hand, with one badge and one description panel, and hovers over
 * the badge to see where the panel opens and what it says. The factory supplies the badge to the
 * player profile, the screen's constructor ties the badge to its image in the window, and mouse
 * events sent to that image open and close the panel. The panel's place depends on the image, the
 * panel's size and the scene size.
 */
#include "upg_ach_game/screens/AchievementsScreenTemplate.h"

#include <gtest/gtest.h>

#include "platform/core/Run.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/entity/ScreenManager.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/ZyloConstructor.h"
#include "upg_ach_game/player/Achievement.h"
#include "upg_ach_game/player/AchievementManager.h"
#include "upg_ach_game/player/PlayerInfo.h"

namespace velmorra {
namespace {

// The panel cases below are worked out from these sizes, so changing one moves the expected
// positions.
constexpr double kSceneWidth = 480;
constexpr double kSceneHeight = 800;
constexpr double kPanelWidth = 200;
constexpr double kPanelHeight = 100;
constexpr platform::Rgb kPanelColour = 0x203040;

/// One threshold of 1000 on a statistic that stands at 540.7.
class Badge : public Achievement {
  public:
    Badge() : Achievement("ach_badge") {
        _levels = {0, 1000};
        name = "Climber";
        description = "Climb a thousand";
    }
    // The fraction is there to show whether the panel cuts or rounds it; the second part is the
    // next threshold, 1000 until the badge is complete.
    platform::Point getProgress() const override { return {540.7, static_cast<double>(upgradeCost())}; }
    // Climbs straight to the last level, past the threshold check.
    void completeIt() { levelUp(1); }
};

struct BadgeFactory : ZyloConstructor {
    std::vector<std::shared_ptr<Achievement>> achievementsVector() override { return {badge}; }
    // Kept here so that the tests can reach the same badge the profile received.
    std::shared_ptr<Badge> badge = std::make_shared<Badge>();
};

std::shared_ptr<platform::TextField> textNamed(const char* name) {
    auto text = std::make_shared<platform::TextField>();
    text->setName(name);
    // A small box at the panel's origin stays within the backing shape, so the panel keeps its 200
    // by 100 size.
    text->setBoxSize(10, 10);
    return text;
}

/// The window the art would give: the badge's image and a description panel 200 by 100, centred on its
/// x and hanging below its y, with its five texts inside.
class BadgeScreen : public AchievementsScreenTemplate {
  public:
    BadgeScreen() {
        _window =
            std::make_shared<platform::MovieClip>(std::make_shared<platform::ClipDefinition>(), nullptr);
        auto image =
            std::make_shared<platform::MovieClip>(std::make_shared<platform::ClipDefinition>(), nullptr);
        // The image bears the achievement's own name, which is how the two are matched.
        image->setName("ach_badge");
        _window->addChild(image);
        auto panel = std::make_shared<platform::Sprite>();
        panel->setName("descriptionPanel");
        auto back = std::make_shared<platform::Shape>();
        back->graphics().fillRect({-kPanelWidth / 2, 0, kPanelWidth, kPanelHeight}, kPanelColour);
        panel->addChild(back);
        for (const char* text : {"descriptionTxt", "nameTxt", "rewardTxt", "bonusTxt", "progressTxt"}) {
            panel->addChild(textNamed(text));
        }
        _window->addChild(panel);
        addChild(_window);
        // Must come last: the badge looks for its image among the window's children, so they have
        // to be in place.
        Zylo::playerInfo()->ach->activate(*_window);
    }
    std::shared_ptr<platform::Sprite> panel() const {
        return windowChild<platform::Sprite>("descriptionPanel");
    }
    std::string text(const char* name) const { return panel()->child<platform::TextField>(name)->text(); }
};

void hover(platform::DisplayObject& target, std::string_view type) {
    // The event goes straight to the target. Its point lies far outside the scene, so a panel
    // placed by the pointer and not by the image would fail the position checks.
    platform::TouchEvent event(type, false, 0, true, {-1000, -1000}, {});
    target.dispatchEvent(event);
}

class AchievementsScreenTemplateTest : public testing::Test {
  protected:
    void SetUp() override {
        stage->addChild(main);
        // Has to precede making the screen, whose constructor reads the profile and through it the
        // factory's badge.
        Zylo::setFactories(factory, nullptr);
        Zylo::setSceneSize(kSceneWidth, kSceneHeight);
        screen = BasicScreen::make<BadgeScreen>();
        platform::ScreenManager::instance().setHost(main);
        platform::ScreenManager::instance().registerScreen("ach", screen);
        platform::ScreenManager::instance().goTo("ach");
    }

    /// Where the panel opens for a badge whose image stands at (x, y).
    platform::Point panelFor(double x, double y) {
        // The image moves before the hover, because the panel is placed when the event arrives.
        factory->badge->image()->setPosition(x, y);
        hover(*factory->badge->image(), platform::TouchEvent::MOUSE_OVER);
        return {screen->panel()->x(), screen->panel()->y()};
    }

    platform::Run run;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<platform::Sprite> main = std::make_shared<platform::Sprite>();
    std::shared_ptr<BadgeFactory> factory = std::make_shared<BadgeFactory>();
    // Left empty until SetUp(), since it cannot be built before the factories are set.
    std::shared_ptr<BadgeScreen> screen;
};

TEST_F(AchievementsScreenTemplateTest, ThePanelOpensBelowTheBadgeAndStaysInsideTheScene) {
    struct Case {
        const char* where;
        platform::Point image;
        platform::Point panel;
    };
    for (const Case& c : {
             // With room all round, the panel is centred on the image and opens 25 + 1 below it:
             // 300 + 26 = 326. At the left edge its centre can go no further than 26 + 100 = 126.
             // At the bottom 720 + 26 + 100 = 846 would pass the scene's 800, so it opens at 594.
             Case{"in the middle", {240, 300}, {240, 326}},
             // its right side ends 26 px inside the scene: 480 - 25 - 100 - 1
             Case{"near the right edge", {450, 300}, {354, 326}},
             Case{"near the left edge", {30, 300}, {126, 326}},
             // no room below: it opens above the image instead
             Case{"near the bottom", {240, 720}, {240, 720 - 26 - kPanelHeight}},
         }) {
        SCOPED_TRACE(c.where);
        // From the second case on, this also shows that the mouse-out of the case before hid the
        // panel again.
        EXPECT_FALSE(screen->panel()->visible()) << "hidden until a badge is touched";
        const platform::Point at = panelFor(c.image.x, c.image.y);
        EXPECT_DOUBLE_EQ(at.x, c.panel.x);
        EXPECT_DOUBLE_EQ(at.y, c.panel.y);
        EXPECT_TRUE(screen->panel()->visible());
        hover(*factory->badge->image(), platform::TouchEvent::MOUSE_OUT);
        EXPECT_EQ(screen->text("descriptionTxt"), "");
    }
}

TEST_F(AchievementsScreenTemplateTest, ThePanelShowsTheProgressInWholeUnitsUntilTheLastLevel) {
    panelFor(240, 300);
    EXPECT_EQ(screen->text("nameTxt"), "Climber");
    EXPECT_EQ(screen->text("descriptionTxt"), "Climb a thousand");
    // The 540.7 is cut to 540; rounding would show 541.
    EXPECT_EQ(screen->text("progressTxt"), "540/1000");

    factory->badge->completeIt();
    // A second hover, with no mouse-out between, fills the texts anew, and at the last level a
    // word replaces the numbers.
    panelFor(240, 300);
    EXPECT_EQ(screen->text("progressTxt"), "Completed");
}

}  // namespace
}  // namespace velmorra
