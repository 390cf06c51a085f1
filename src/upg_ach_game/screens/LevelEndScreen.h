#pragma once

#include "upg_ach_game/screens/BasicScreen.h"

namespace velmorra {

/// The template's level-end screen: its window lives as long as the screen, and each show saves the
/// profile. Nothing in the game leads here but a window's `levelEndBtn`.
class LevelEndScreen : public BasicScreen {
  public:
    LevelEndScreen();
    void onShow() override;
};

}  // namespace velmorra
