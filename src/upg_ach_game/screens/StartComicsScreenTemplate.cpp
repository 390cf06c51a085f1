/*
 * Plays the comics in a window that exists only while the screen is shown. Taps are heard on the
 * screen itself and completion on the window, so onShow registers two listeners on two objects and
 * onHide removes both. Completion leads on to the GAME screen.
 */
#include "upg_ach_game/screens/StartComicsScreenTemplate.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/entity/ScreenManager.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/Screens.h"

namespace velmorra {

namespace {
constexpr const char* kWindowSymbol = "StartComicsWindow";
constexpr const char* kLoadingSymbol = "LoadingWindow";
constexpr const char* kLoadingName = "loading";
}  // namespace

void StartComicsScreenTemplate::onShow() {
    _window = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetLibrary::instance().create(kWindowSymbol));
    if (_window) {
        _window->setY(0);
        addChild(_window);
    }
    BasicScreen::onShow();
    auto self = selfAs<StartComicsScreenTemplate>();
    addEventListener(platform::TouchEvent::CLICK, self, &StartComicsScreenTemplate::onClick);
    if (_window) {
        _window->addEventListener(platform::Event::COMPLETE, self, &StartComicsScreenTemplate::onComplete);
    }
}

void StartComicsScreenTemplate::onHide() {
    removeEventListener(platform::TouchEvent::CLICK, this, &StartComicsScreenTemplate::onClick);
    BasicScreen::onHide();
    if (_window) {
        _window->removeEventListener(platform::Event::COMPLETE, this, &StartComicsScreenTemplate::onComplete);
        // The window is detached as well as released, because the next onShow adds a new one and
        // the old one would otherwise remain a child beside it.
        _window->removeFromParent();
        _window.reset();
    }
}

void StartComicsScreenTemplate::onComplete(platform::Event&) {
    // The overlay becomes a child of the stage, not of this screen, so hiding the screen does not
    // take it away. Without a stage or a loading symbol the game still starts, just with no
    // overlay.
    if (auto stage = platform::Stage::current()) {
        if (auto loading = platform::AssetLibrary::instance().create(kLoadingSymbol)) {
            loading->setName(kLoadingName);
            stage->addChild(loading);
        }
    }
    SoundManager::instance().clear();
    platform::ScreenManager::instance().goTo(Screens::GAME);
}

void StartComicsScreenTemplate::onClick(platform::Event&) {
    if (_window) {
        _window->play();
    }
}

}  // namespace velmorra
