/*
 * Keeps the rocket's hit points and carries out what follows from losing them. Both damage paths
 * subtract first, then advance the visible stage, refresh the bar and finally call destroy if
 * nothing is left; only the armoured path can also refuel the engine and open an upgrade. Repairs
 * raise hit points up to the maximum and never lower the stage.
 */
#include "game/components/forRocket/HPComponent.h"

#include <algorithm>

#include "game/builders/RocketDamage.h"
#include "game/components/forRocket/EngineComponent.h"
#include "game/components/gui/UIComponent.h"
#include "game/events/GameEvent.h"
#include "info/RocketInfo.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "info/unlocks/UnlockKeys.h"
#include "info/unlocks/UnlockManager.h"
#include "platform/core/Numbers.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"

namespace velmorra {

HPComponent::HPComponent(bool dispatch) : _dispatchEvent(dispatch) {
    if (const auto parts = PartsManager::instance()) {
        // Without a parts manager the ratio stays 0 and hits give no fuel.
        _dmgToFuel = parts->getStat(PartStats::DMG_TO_FUEL, 0.0);
    }
}

void HPComponent::init(double maxHP, double armor, double repair, bool dispatch) {
    _maxHP = maxHP;
    _hp = maxHP;
    _armor = platform::toInt32(armor);
    _rep = repair;
    _dispatchEvent = dispatch;
}

void HPComponent::capAtMaximum() {
    _hp = std::min(_hp, _maxHP);
}

void HPComponent::autoRepair() {
    _hp += _rep;
    capAtMaximum();
}

void HPComponent::addHP(double amount) {
    _hp += amount;
    capAtMaximum();
    refreshBar();
}

void HPComponent::destroy() {
    _hp = 0.0;
    if (!_dispatchEvent) {
        return;
    }
    // Disarmed before sending, so a listener that calls destroy again while handling the event
    // can't cause a second one.
    _dispatchEvent = false;
    if (const auto owner = entity()) {
        owner->send(GameEvent::DESTOYED);
    }
}

void HPComponent::checkStage(double stage1Fraction) {
    // The else allows one step per hit: falling from 100 to 20 of 100 reaches stage 1 only, and
    // the next effective hit moves on to stage 2.
    if (_state == 0 && _hp < stage1Fraction * _maxHP) {
        RocketDamage::setAllPartsDamaged(STAGE1_PARTS);
        _state = 1;
    } else if (_state == 1 && _hp < STAGE2 * _maxHP) {
        RocketDamage::setAllPartsDamaged(STAGE2_PARTS);
        _state = 2;
    }
}

void HPComponent::applyDamage(double amount, std::int32_t source) {
    // A hit of 10 against armour 4 costs 6. One that armour absorbs fully returns here, with no
    // fuel, stage change or bar refresh.
    const double d = amount - _armor;
    if (d <= 0.0) {
        return;
    }
    _hp -= d;
    if (_dmgToFuel > 0.0) {
        if (const auto engine = platform::lookup<EngineComponent>("Rocket", "Engine")) {
            // Fuel is given for the loss after armour: 6 hit points at a ratio of 0.5 add 3 units,
            // and setFuel caps the result at the tank size.
            engine->setFuel(engine->fuel() + d * _dmgToFuel);
        }
    }
    checkStage(STAGE1_HIT);
    refreshBar();
    if (_hp <= 0.0) {
        // Only a hit that leaves no hit points, and that came from an obstacle, opens the upgrade.
        if (source == SOURCE_OBSTACLE) {
            RocketInfo::info().unlocks->unlock(UnlockKeys::UP_ARMR);
        }
        destroy();
    }
}

void HPComponent::applyTrueDamage(double amount) {
    if (amount <= 0.0) {
        return;
    }
    _hp -= amount;
    checkStage(STAGE1_TRUE);
    refreshBar();
    if (_hp <= 0.0) {
        destroy();
    }
}

void HPComponent::refreshBar() {
    if (const auto ui = platform::lookup<UIComponent>("game", "ui")) {
        ui->updateRocketHealth();
    }
}

}  // namespace velmorra
