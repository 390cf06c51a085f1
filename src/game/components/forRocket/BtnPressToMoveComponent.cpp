/*
 * Trades hit points for engine power on a key press: the handler finds the rocket's health, the
 * interface and the buff list, then adds a buff, charges its cost and refreshes the display.
 */
#include "game/components/forRocket/BtnPressToMoveComponent.h"

#include <algorithm>
#include <memory>

#include "game/components/forRocket/BuffsComponent.h"
#include "game/components/forRocket/HPComponent.h"
#include "game/components/forRocket/InputManager.h"
#include "game/components/gui/UIComponent.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"

namespace velmorra {

void BtnPressToMoveComponent::onAdd() {
    const auto self = std::static_pointer_cast<BtnPressToMoveComponent>(shared_from_this());
    InputManager::instance()->addEventListener(platform::KeyboardEvent::KEY_DOWN, self,
                                               &BtnPressToMoveComponent::onKeyDown);
}

void BtnPressToMoveComponent::onRemove() {
    InputManager::instance()->removeEventListener(platform::KeyboardEvent::KEY_DOWN, this,
                                                  &BtnPressToMoveComponent::onKeyDown);
}

void BtnPressToMoveComponent::onKeyDown(platform::KeyboardEvent& event) {
    if (event.keyCode() != InputManager::SPACE) {
        return;
    }
    const auto hp = platform::lookup<HPComponent>("Rocket", "HP");
    const auto ui = platform::lookup<UIComponent>("game", "ui");
    const auto buffs = platform::lookup<BuffsComponent>("Rocket", "buffs");
    // All three are checked before anything changes, so no press gives a buff without its cost or
    // the reverse.
    if (!hp || !ui || !buffs) {
        return;
    }
    // Each press makes its own buff, so two running together add 14 + 14 = 28.
    buffs->addBuff(std::make_shared<BuffData>(power, maxDelay, BuffData::BTN_SPEED_BUFF));
    // A maximum of 200 costs 10; a maximum of 12 would cost 0.6 and is raised to 1.
    hp->applyTrueDamage(std::max(hp->maxHP() * COST_SHARE, MIN_COST));
    ui->updateRocketHealth();
}

}  // namespace velmorra
