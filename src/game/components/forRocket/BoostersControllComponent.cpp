/*
 * Passes the player's boost input on to the boosters in one of two ways, chosen once in onAdd().
 * With pointer control, press and release events switch the request directly and onTick() does
 * nothing. Otherwise onTick() reads the keys and repeats the request or its withdrawal every tick.
 */
#include "game/components/forRocket/BoostersControllComponent.h"

#include <memory>

#include "game/components/forRocket/BoosterComponent.h"
#include "game/components/forRocket/InputManager.h"
#include "platform/display/TouchEvent.h"
#include "settings/GameSettings.h"

namespace velmorra {

void BoostersControllComponent::onAdd() {
    // Kept in a field so that onRemove() undoes exactly what was registered here, even if the
    // setting changes in between.
    _mouseControll = GameSettings::mouseControll();
    if (_mouseControll) {
        const auto self = std::static_pointer_cast<BoostersControllComponent>(shared_from_this());
        InputManager::instance()->addEventListener(platform::TouchEvent::MOUSE_DOWN, self,
                                                   &BoostersControllComponent::onPointerDown);
        InputManager::instance()->addEventListener(platform::TouchEvent::MOUSE_UP, self,
                                                   &BoostersControllComponent::onPointerUp);
    }
}

void BoostersControllComponent::onRemove() {
    if (_mouseControll) {
        InputManager::instance()->removeEventListener(platform::TouchEvent::MOUSE_DOWN, this,
                                                      &BoostersControllComponent::onPointerDown);
        InputManager::instance()->removeEventListener(platform::TouchEvent::MOUSE_UP, this,
                                                      &BoostersControllComponent::onPointerUp);
    }
}

void BoostersControllComponent::onTick(double /*tickSeconds*/) {
    const auto target = _boosters.get();
    // In pointer mode the keys are normally up, so reading them here would cancel a held press on
    // the next tick.
    if (!target || _mouseControll) {
        return;
    }
    const InputManager& input = *InputManager::instance();
    if (input.isKeyDown(InputManager::UP) || input.isKeyDown(InputManager::W)) {
        target->controllOn();
    } else {
        // Repeated every tick without a key; the boosters play their off sound only if they were
        // burning.
        target->controllOff();
    }
}

void BoostersControllComponent::onPointerDown(platform::Event& /*event*/) {
    if (const auto target = _boosters.get()) {
        target->controllOn();
    }
}

void BoostersControllComponent::onPointerUp(platform::Event& /*event*/) {
    if (const auto target = _boosters.get()) {
        target->controllOff();
    }
}

}  // namespace velmorra
