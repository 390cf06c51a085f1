/*
 * Routes the two menu buttons to the saved game and the screen manager. The window is made once,
 * while the click listeners come and go with activateElements and deactivateElements. A click on
 * play reads the store to choose the next screen; a click on delete empties the store and reloads
 * the player info from it.
 */
#include "upg_ach_game/screens/MainMenuScreenTemplate.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/display/Event.h"
#include "platform/display/TouchEvent.h"
#include "platform/entity/ScreenManager.h"
#include "support/data/UserData.h"
#include "upg_ach_game/BaseSounds.h"
#include "upg_ach_game/Screens.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/PlayerInfo.h"

namespace velmorra {

namespace {
/// True until the profile is first saved, and again after the store is cleared.
constexpr const char* kNewGameKey = "newgame";
}  // namespace

MainMenuScreenTemplate::MainMenuScreenTemplate() {
    _window = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetLibrary::instance().create("MainMenuWindow"));
    if (_window) {
        addChild(_window);
    }
}

void MainMenuScreenTemplate::onShow() {
    BasicScreen::onShow();
}
void MainMenuScreenTemplate::onHide() {
    BasicScreen::onHide();
}

void MainMenuScreenTemplate::onPlayClick(platform::Event&) {
    onPlayClick();
}

void MainMenuScreenTemplate::onPlayClick() {
    Zylo::sounds().buttonClick();
    // The second argument is the answer when nothing is stored, so an empty store leads to
    // START_COMICS and a stored false leads to UPGRADES.
    const bool newGame = UserData::instance().getData(kNewGameKey, true).toBool();
    platform::ScreenManager::instance().goTo(newGame ? Screens::START_COMICS : Screens::UPGRADES);
}

void MainMenuScreenTemplate::activateElements() {
    BasicScreen::activateElements();
    auto self = selfAs<MainMenuScreenTemplate>();
    // Both buttons are optional: a lookup that yields null adds no listener. Whatever is added
    // here has to be removed in deactivateElements, or repeated activations would pile up.
    if (auto play = windowChild("playBtn")) {
        // onPlayClick is overloaded, so the cast is needed to pick the form that takes an event.
        play->addEventListener(platform::TouchEvent::CLICK, self,
                               static_cast<void (MainMenuScreenTemplate::*)(platform::Event&)>(
                                   &MainMenuScreenTemplate::onPlayClick));
    }
    if (auto erase = windowChild("deleteBtn")) {
        erase->addEventListener(platform::TouchEvent::CLICK, self, &MainMenuScreenTemplate::onDelClick);
    }
}

void MainMenuScreenTemplate::deactivateElements() {
    BasicScreen::deactivateElements();
    if (auto play = windowChild("playBtn")) {
        // The same overload as in activateElements has to be named here, since that is the handler
        // that was registered.
        play->removeEventListener(platform::TouchEvent::CLICK, this,
                                  static_cast<void (MainMenuScreenTemplate::*)(platform::Event&)>(
                                      &MainMenuScreenTemplate::onPlayClick));
    }
    if (auto erase = windowChild("deleteBtn")) {
        erase->removeEventListener(platform::TouchEvent::CLICK, this, &MainMenuScreenTemplate::onDelClick);
    }
}

void MainMenuScreenTemplate::onDelClick(platform::Event&) {
    UserData::instance().clear();
    // Loading after the clear brings the player info in memory into line with the emptied store;
    // without it the old progress would remain in memory and a later save could write it back.
    Zylo::playerInfo()->load();
}

// The input state sees only the arrow keys, so there is no ENTER to start the game with.
void MainMenuScreenTemplate::onFrame(double frameSeconds) {
    BasicScreen::onFrame(frameSeconds);
}

}  // namespace velmorra
