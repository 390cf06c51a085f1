#pragma once

#include "upg_ach_game/screens/BasicScreen.h"

namespace velmorra {

/// The credits: one window (`CreditsWindow`) shown for the screen's whole life, left by its generic
/// buttons.
class CreditsScreen : public BasicScreen {
  public:
    CreditsScreen();
};

}  // namespace velmorra
