/*
 * Shows the achievements window and turns pointer events on its badges into description text. The
 * achievement manager belongs to the player info, not to the screen, so the screen activates it on
 * show and deactivates it on hide. While the screen is shown, handlers registered in
 * activateElements receive the touched achievement and fill either a plain text field or a
 * floating panel, depending on which child the window has. Every step that needs the window or a
 * child looks it up first and does nothing when it is absent.
 */
#include "upg_ach_game/screens/AchievementsScreenTemplate.h"

#include <string>

#include "platform/assets/AssetLibrary.h"
#include "platform/core/Numbers.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/Achievement.h"
#include "upg_ach_game/player/AchievementManager.h"
#include "upg_ach_game/player/PlayerInfo.h"

namespace velmorra {

namespace {

/// True when a pointer left a badge by lifting on it, not by moving off it.
bool liftedOnBadge(Achievement& achievement, platform::Event* event) {
    // Events of another kind, and a null event, cast to null and count as moving off the badge.
    // The checks run left to right, so the hit test is reached only with both a touch and an
    // image.
    const auto* touch = dynamic_cast<const platform::TouchEvent*>(event);
    const auto image = achievement.image();
    return touch != nullptr && image && image->hitTestPoint(touch->stagePoint());
}

using platform::TextField;

// A field the panel lacks is skipped, so a panel may carry just some of the texts.
void setText(const platform::DisplayObjectContainer& panel, std::string_view name, const std::string& text) {
    if (auto field = panel.child<TextField>(name)) {
        field->setText(text);
    }
}

/// "540/1000" while a threshold is ahead, else "Completed".
std::string progressText(Achievement& achievement) {
    // A cost of 0 or less means that no further threshold is left, so the progress is not asked
    // for.
    if (achievement.upgradeCost() <= 0) {
        return "Completed";
    }
    const platform::Point progress = achievement.getProgress();
    return std::to_string(platform::toInt32(progress.x)) + "/" +
           std::to_string(platform::toInt32(progress.y));
}

}  // namespace

AchievementsScreenTemplate::AchievementsScreenTemplate() {
    // The cast gives null when the created asset is not a movie clip; the screen then stays
    // without a window and the later steps skip themselves.
    _window = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetLibrary::instance().create("AchievementsWindow"));
    if (_window) {
        addChild(_window);
        AchievementManager& achievements = *Zylo::playerInfo()->ach;
        achievements.activate(*_window);
        // Undoes the activation just made, so the manager is not left active for a screen that is
        // not shown yet; onShow activates it again.
        achievements.deactivate();
    }
}

void AchievementsScreenTemplate::onShow() {
    // The base call reaches activateElements below, so the badge handlers are registered before
    // the manager is activated on the window.
    BasicScreen::onShow();
    if (_window) {
        Zylo::playerInfo()->ach->activate(*_window);
    }
}

void AchievementsScreenTemplate::onHide() {
    PlayerInfo& player = *Zylo::playerInfo();
    // The profile is saved while the achievements are still active; the base call at the end then
    // drops the badge handlers through deactivateElements.
    player.save();
    player.ach->deactivate();
    BasicScreen::onHide();
}

void AchievementsScreenTemplate::activateElements() {
    BasicScreen::activateElements();
    // The manager keeps these handlers, so they hold the screen weakly: they do not prolong its
    // life, and once it is gone they do nothing.
    std::weak_ptr<AchievementsScreenTemplate> weak = selfAs<AchievementsScreenTemplate>();
    // Turns a method of this screen into a handler for the manager. The methods are virtual, so a
    // call through the pointer still reaches a subclass override.
    auto bind = [weak](void (AchievementsScreenTemplate::*method)(Achievement&)) {
        return [weak, method](Achievement& achievement, platform::Event*) {
            if (auto alive = weak.lock()) {
                ((*alive).*method)(achievement);
            }
        };
    };
    // A finger that lifts also leaves the badge; when it lifts on the badge itself it was a tap, and
    // the description stays until the next badge is touched or the pointer moves away.
    auto bindLeave = [weak](void (AchievementsScreenTemplate::*method)(Achievement&)) {
        return [weak, method](Achievement& achievement, platform::Event* event) {
            if (liftedOnBadge(achievement, event)) {
                return;
            }
            if (auto alive = weak.lock()) {
                ((*alive).*method)(achievement);
            }
        };
    };
    AchievementManager& achievements = *Zylo::playerInfo()->ach;
    if (windowChild("descriptionTxt")) {
        achievements.activateMouseActions(bind(&AchievementsScreenTemplate::onOverAch1),
                                          bindLeave(&AchievementsScreenTemplate::onLeaveAch1));
    }
    if (auto panel = windowChild<platform::DisplayObjectContainer>("descriptionPanel")) {
        achievements.activateMouseActions(bind(&AchievementsScreenTemplate::onOverAch2),
                                          bindLeave(&AchievementsScreenTemplate::onLeaveAch2));
        // The panel starts hidden and takes no pointer input, so when it opens over a badge it
        // does not become the pointer's target and cut the hover short.
        panel->setVisible(false);
        panel->setMouseEnabled(false);
        panel->setMouseChildren(false);
    }
}

void AchievementsScreenTemplate::deactivateElements() {
    BasicScreen::deactivateElements();
    if (windowChild("descriptionTxt") || windowChild("descriptionPanel")) {
        Zylo::playerInfo()->ach->deactivateMouseActions();
    }
}

void AchievementsScreenTemplate::onOverAch1(Achievement& achievement) {
    if (auto text = windowChild<TextField>("descriptionTxt")) {
        text->setText(achievement.description);
    }
}

void AchievementsScreenTemplate::onLeaveAch1(Achievement&) {
    if (auto text = windowChild<TextField>("descriptionTxt")) {
        text->setText("");
    }
}

// Places the panel by its horizontal centre and its top edge, first below the image, then
// corrected against the scene's margins, and fills its texts.
void AchievementsScreenTemplate::onOverAch2(Achievement& achievement) {
    auto panel = windowChild<platform::DisplayObjectContainer>("descriptionPanel");
    auto image = achievement.image();
    if (!panel || !image) {
        return;
    }
    const double halfWidth = panel->width() / 2;
    const double height = panel->height();
    const double sceneWidth = Zylo::sceneWidth();
    const double sceneHeight = Zylo::sceneHeight();
    double x = image->x();
    double y = image->y() + _panelYoffset;
    // Too far right: in a scene 640 wide, a panel 200 wide for an image at x 600 would end at 700,
    // past the limit of 615, so x becomes 640 - 25 - 100 - 1 = 514 and the panel ends at 614.
    if (x + halfWidth > sceneWidth - _rightBorder) {
        x = sceneWidth - _rightBorder - halfWidth - 1;
    }
    // Checked after the right side, so the left margin wins when the panel is too wide for both.
    // With a half width of 100, an image at x 50 gives x = 25 + 100 + 1 = 126.
    if (x - halfWidth < _leftBorder) {
        x = _leftBorder + halfWidth + 1;
    }
    // Too low: the panel flips above the image. In a scene 480 high, a panel 120 high for an image
    // at y 400 would end at 546, past 454, so y becomes 400 - 26 - 120 = 254.
    if (y + height > sceneHeight - _bottomBorder) {
        y = image->y() - _panelYoffset - height;
    }
    panel->setPosition(x, y);
    panel->setVisible(true);
    setText(*panel, "descriptionTxt", achievement.description);
    setText(*panel, "nameTxt", achievement.name);
    setText(*panel, "progressTxt", progressText(achievement));
    setText(*panel, "rewardTxt", achievement.rewardText());
    setText(*panel, "bonusTxt", achievement.bonusText());
}

void AchievementsScreenTemplate::onLeaveAch2(Achievement&) {
    if (auto panel = windowChild<platform::DisplayObjectContainer>("descriptionPanel")) {
        panel->setVisible(false);
        setText(*panel, "descriptionTxt", "");
    }
}

}  // namespace velmorra
