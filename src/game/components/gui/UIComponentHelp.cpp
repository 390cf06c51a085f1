// Help pages in flight. A page closed by the tap on its demo's last frame also closes the pause window
// and ends the pause, so that the flight never runs on behind it.
#include "game/components/forHelp/FlightHelpPage.h"
#include "game/components/gui/UIComponent.h"
#include "platform/entity/ScreenManager.h"
#include "upg_ach_game/Screens.h"
#include "upg_ach_game/game/BaseGame.h"
#include "upg_ach_game/screens/GameScreenTemplate.h"

namespace velmorra {

void UIComponent::showHelp(const std::string& type, bool force) {
    if (_help) {
        _help->show(type, force);
    }
}

bool UIComponent::isHelpShowing() const {
    return _help && _help->isShowing();
}

const std::string& UIComponent::helpType() const {
    static const std::string kNone;
    return _help ? _help->type() : kNone;
}

void UIComponent::closedHelpByTap() {
    if (auto pauseWindow = part("pauseWnd")) {
        pauseWindow->setVisible(false);
    }
    auto screen = std::dynamic_pointer_cast<GameScreenTemplate>(
        platform::ScreenManager::instance().screen(Screens::GAME));
    if (screen && screen->game() && screen->game()->pause()) {
        screen->game()->setPause(false);
    }
}

}  // namespace velmorra
