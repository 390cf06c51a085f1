/*
 * Keeps a window ready for the next show: the constructor makes the first, onShow attaches it, and
 * onHide takes it out and makes its successor.
 */
#include "upg_ach_game/screens/LevelWinScreen.h"

#include "platform/assets/AssetLibrary.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/PlayerInfo.h"

namespace velmorra {

namespace {
std::shared_ptr<platform::MovieClip> makeWindow() {
    return std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetLibrary::instance().create("LevelWinWindow"));
}
}  // namespace

LevelWinScreen::LevelWinScreen() {
    _window = makeWindow();
}

void LevelWinScreen::onShow() {
    if (_window) {
        addChild(_window);
    }
    Zylo::playerInfo()->save();
    BasicScreen::onShow();
}

void LevelWinScreen::onHide() {
    BasicScreen::onHide();
    if (_window) {
        _window->removeFromParent();
    }
    // Made only after the old window has left the display list; the new one stays unattached until
    // onShow.
    _window = makeWindow();
}

}  // namespace velmorra
