/*
 * Builds its window once and keeps it as a child, so each show only has to save the profile before
 * the base class takes over.
 */
#include "upg_ach_game/screens/LevelEndScreen.h"

#include "platform/assets/AssetLibrary.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/PlayerInfo.h"

namespace velmorra {

LevelEndScreen::LevelEndScreen() {
    _window = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetLibrary::instance().create("LevelEndWindow"));
    if (_window) {
        addChild(_window);
    }
}

void LevelEndScreen::onShow() {
    Zylo::playerInfo()->save();
    BasicScreen::onShow();
}

}  // namespace velmorra
