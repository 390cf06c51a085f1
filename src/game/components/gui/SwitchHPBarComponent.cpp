/*
 * Slides the hit-point panel out and back with one speed and one target, both changed at the turn.
 * The constructor measures the panel and sets the leftward leg; onTick() moves it and detects the
 * end of each leg by the sign of the speed.
 */
#include "game/components/gui/SwitchHPBarComponent.h"

#include "game/components/gui/UIComponent.h"
#include "platform/core/Numbers.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

namespace {
std::shared_ptr<platform::DisplayObject> hpPanel(const UIComponent& ui) {
    return ui.gameWindow ? ui.gameWindow->getChildByName(UIComponent::HP_PANEL) : nullptr;
}
}  // namespace

SwitchHPBarComponent::SwitchHPBarComponent() {
    auto ui = platform::lookup<UIComponent>("game", "ui");
    auto panel = ui ? hpPanel(*ui) : nullptr;
    if (!panel) {
        Zylo::log("Error: not found UIcomponent while switching hp");
        return;
    }
    // A panel 100 px wide gives an offset of 101 and, by integer division, a speed of -6. The leg
    // then takes 17 ticks, as 16 steps cover just 96 px.
    _offset = platform::toInt32(panel->width() + 1);
    _startPos = platform::toInt32(ui->panelRestX(UIComponent::HP_PANEL));
    _endPos = _startPos - _offset;
    _speed = -(_offset / STEPS);
}

void SwitchHPBarComponent::onTick(double) {
    auto ui = platform::lookup<UIComponent>("game", "ui");
    auto panel = ui ? hpPanel(*ui) : nullptr;
    if (!panel) {
        Zylo::log("Error: not found UIcomponent during update");
        return;
    }
    panel->setX(panel->x() + _speed);
    // Steps seldom divide the distance evenly, so the target is tested with <= and the panel is
    // then set exactly on it, which keeps overshoot from building up. The start becomes the new
    // target, and the bar is unlocked and refreshed while the panel is out of its resting place.
    if (_speed < 0 && panel->x() <= _endPos) {
        panel->setX(_endPos);
        _endPos = _startPos;
        _speed = -_speed;
        ui->lockHP = false;
        ui->updateRocketHealth();
    } else if (_speed > 0 && panel->x() >= _endPos) {
        panel->setX(_endPos);
        if (auto owner = entity()) {
            owner->removeComponent(*this);
        }
    }
}

}  // namespace velmorra
