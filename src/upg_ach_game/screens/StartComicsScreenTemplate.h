#pragma once

#include "upg_ach_game/screens/BasicScreen.h"

namespace velmorra {

/// The comics shown before a new game (and, as a second object, after one). Each show makes a fresh
/// window from its first frame; a tap anywhere plays it on, and its completion event puts up the loading
/// overlay and starts a flight.
class StartComicsScreenTemplate : public BasicScreen {
  public:
    void onShow() override;
    void onHide() override;

  private:
    void onComplete(platform::Event& event);
    void onClick(platform::Event& event);
};

}  // namespace velmorra
