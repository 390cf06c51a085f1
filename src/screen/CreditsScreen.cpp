/*
 * Puts the credits window on the screen, or adds nothing when its art is missing or no
 * `MovieClip`.
 */
#include "screen/CreditsScreen.h"

#include "platform/assets/AssetLibrary.h"

namespace velmorra {

CreditsScreen::CreditsScreen() {
    _window = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetLibrary::instance().create("CreditsWindow"));
    if (_window) {
        addChild(_window);
    }
}

}  // namespace velmorra
