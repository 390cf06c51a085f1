#pragma once

#include "upg_ach_game/screens/BasicScreen.h"

namespace velmorra {

class Achievement;

/// The achievements screen: one image per achievement, bound by id, and a description shown while an
/// achievement is touched or hovered. A `descriptionPanel` child (with `descriptionTxt`, `nameTxt`,
/// `rewardTxt`, `bonusTxt` and `progressTxt`) opens beside the image and stays inside the scene;
/// otherwise a plain `descriptionTxt` shows the description. Leaving the screen saves the profile.
class AchievementsScreenTemplate : public BasicScreen {
  public:
    /// Margins that keep the panel inside the scene, in scene pixels.
    static constexpr int _leftBorder = 25;
    static constexpr int _rightBorder = 25;
    static constexpr int _bottomBorder = 26;
    /// How far below (or above) the image the panel opens, in scene pixels.
    static constexpr int _panelYoffset = 26;

    /// Makes the window (`AchievementsWindow`) and binds each achievement to its image there.
    AchievementsScreenTemplate();

    void onShow() override;
    void onHide() override;
    void activateElements() override;
    void deactivateElements() override;

    virtual void onLeaveAch1(Achievement& achievement);
    virtual void onOverAch1(Achievement& achievement);
    virtual void onLeaveAch2(Achievement& achievement);
    virtual void onOverAch2(Achievement& achievement);
};

}  // namespace velmorra
