#pragma once

#include "upg_ach_game/screens/BasicScreen.h"

namespace velmorra {

/// The main menu: `playBtn` leads a new player to the start comics and a returning one to the shop
/// (told apart by the store's "newgame"); a `deleteBtn`, where a window has one, clears the saved game.
class MainMenuScreenTemplate : public BasicScreen {
  public:
    /// Makes the window (`MainMenuWindow`).
    MainMenuScreenTemplate();

    void onShow() override;
    void onHide() override;
    void activateElements() override;
    void deactivateElements() override;
    void onFrame(double frameSeconds) override;

    virtual void onPlayClick(platform::Event& event);
    /// The same, for callers without an event.
    void onPlayClick();

  protected:
    virtual void onDelClick(platform::Event& event);
};

}  // namespace velmorra
