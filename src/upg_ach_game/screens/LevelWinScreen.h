#pragma once

#include "upg_ach_game/screens/BasicScreen.h"

namespace velmorra {

/// The template's level-win screen: each show puts up a window whose animation starts from its
/// beginning and saves the profile; each hide replaces the window with a fresh one.
class LevelWinScreen : public BasicScreen {
  public:
    LevelWinScreen();
    void onShow() override;
    void onHide() override;
};

}  // namespace velmorra
