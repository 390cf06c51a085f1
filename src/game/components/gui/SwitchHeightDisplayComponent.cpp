/*
 * Moves the instrument panel out and back one pixel per tick, using the sign of the speed to tell
 * the two legs apart. The constructor fixes the target from the panel's resting place; onTick()
 * swaps it for the start once the outward leg is done.
 */
#include "game/components/gui/SwitchHeightDisplayComponent.h"

#include "game/components/gui/UIComponent.h"
#include "platform/core/Numbers.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

namespace {
std::shared_ptr<platform::DisplayObject> heightPanel(const UIComponent& ui) {
    return ui.gameWindow ? ui.gameWindow->getChildByName(UIComponent::HEIGHT_PANEL) : nullptr;
}
}  // namespace

SwitchHeightDisplayComponent::SwitchHeightDisplayComponent() {
    auto ui = platform::lookup<UIComponent>("game", "ui");
    auto panel = ui ? heightPanel(*ui) : nullptr;
    if (!panel) {
        Zylo::log("Error: not found UIcomponent while switching");
        return;
    }
    // Taken from the resting place and not the current x: a rest of 400 gives a target of 451,
    // reached after 51 ticks.
    _startPos = platform::toInt32(ui->panelRestX(UIComponent::HEIGHT_PANEL));
    _endPos = _startPos + _offset;
}

void SwitchHeightDisplayComponent::onTick(double) {
    auto ui = platform::lookup<UIComponent>("game", "ui");
    auto panel = ui ? heightPanel(*ui) : nullptr;
    if (!panel) {
        Zylo::log("Error: not found UIcomponent during update");
        return;
    }
    panel->setX(panel->x() + _speed);
    // The exact comparison works because steps are whole pixels; the panel must begin a whole
    // number of pixels from the target, or it would pass without a match. A speed other than 1
    // would have to divide the offset.
    if (panel->x() != _endPos) {
        return;
    }
    // The display changes at the far end, before the way back begins; the second arrival, with
    // negative speed, ends the slide.
    if (_speed > 0) {
        ui->updateHeightDisplay();
        _endPos = _startPos;
        _speed = -1;
    } else if (auto owner = entity()) {
        owner->removeComponent(*this);
    }
}

}  // namespace velmorra
