/*
 * Burns fuel each tick to push the rocket, and handles being switched by the player or knocked out
 * for a time. _controllOn holds the request and _isWorking the real state, while _shutdownTimer
 * decides who may ignite. Above 0 it counts down, at 0 onTick() ignites as soon as there is a
 * request, and at -1 controllOn() ignites directly. A burning tick goes from onTick() to update(),
 * which repairs and spends fuel, and on to push(), which applies thrust and limits speed. Flames,
 * smoke and sound follow turnON() and turtOFF().
 */
#include "game/components/forRocket/EngineComponent.h"

#include <algorithm>
#include <utility>

#include "game/builders/RocketBuilder.h"
#include "game/components/forRocket/FlightStage.h"
#include "game/components/forRocket/HPComponent.h"
#include "game/components/forRocket/Thrust.h"
#include "game/events/GameEvent.h"
#include "info/challenges/CargoChallange.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "platform/core/Numbers.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/Entity.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "settings/GameSettings.h"
#include "support/engine/SoundHandler.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

namespace {
/// The share of the cost and of the power left in space.
constexpr double kSpaceFactor = 0.5;
/// The base of the percent rules: a total t gives 100 / (100 + t).
constexpr double kPercent = 100.0;
/// The main engine's smoke starts halfway down its flames.
constexpr double kFlameMiddle = 0.5;
}  // namespace

EngineComponent::EngineComponent() : EngineComponent(NoStats{}) {
    initStats();
}

// Leaves out initStats(), so no part stats are read on this path.
EngineComponent::EngineComponent(NoStats) : TickedComponent(0.0) {}

void EngineComponent::initStats() {
    const PartsManager& parts = *PartsManager::instance();
    _maxFuel = platform::toInt32(parts.getStatValue(PartStats::FUEL, 0.0));
    _fuelCost = parts.getStatValue(PartStats::FUEL_COST, 1.0) * CargoChallange::fuelCostFactor();
    _spaceCost = _fuelCost * kSpaceFactor;
    _power = parts.getStatValue(PartStats::POWER, 0.0);
    _fuel = _maxFuel;
    _shock_resist = parts.getStatValue(PartStats::SHOCK_RESIST, 1.0);
    _fuelCostBuffCount = 0;
    const double saving = parts.getStatValue(PartStats::SPEED_UP_FC, 0.0);
    // This is the amount saved, not the lowered cost. With cost 2 and saving 50, the new cost is
    // 100 / (50 + 50) = 1, so the buff takes off 1.
    _fuelCostBuff = _fuelCost - kPercent / (kPercent / _fuelCost + saving);
}

void EngineComponent::onTick(double /*tickSeconds*/) {
    const auto owner = entity();
    if (!owner) {
        return;
    }
    // With 3 on the timer, three ticks count down, the fourth relights the engine if asked, and
    // the fifth is the first to push.
    if (_shutdownTimer > 0) {
        --_shutdownTimer;
        return;
    }
    if (_shutdownTimer == 0 && _controllOn) {
        _shutdownTimer = -1;
        turnON();
        return;
    }
    if (_isWorking) {
        if (auto body = _body.get(*this)) {
            update(*body);
        }
    }
}

void EngineComponent::update(platform::PhysicsBodyComponent& body) {
    // Repair is tied to burning: an idle or shut down engine restores nothing.
    if (auto hp = _hp.get(*this)) {
        hp->autoRepair();
    }
    setFuel(_fuel - (FlightStage::inSpace() ? _spaceCost : _fuelCost));
    // setFuel() has no lower limit, so the remainder below 0 is cut off here. The tick that runs
    // dry gives no thrust, and the engine is off before the event goes out.
    if (_fuel <= 0.0) {
        _fuel = 0.0;
        turtOFF();
        if (auto owner = entity()) {
            owner->send(GameEvent::FUEL_OVER);
        }
        return;
    }
    push(body);
}

void EngineComponent::push(platform::PhysicsBodyComponent& body) {
    applyThrust(body, FlightStage::inSpace() ? _power * kSpaceFactor : _power);
    const platform::Point v = body.linearVelocity();
    const double speed = v.length();
    // Scaling both components keeps the direction. If the limit were 40, a velocity of (30, 40)
    // would be multiplied by 40 / 50 and become (24, 32).
    if (speed > GameSettings::MAX_SPEED) {
        body.setLinearVelocity(v * (GameSettings::MAX_SPEED / speed));
    }
}

void EngineComponent::turnOffByTimer(std::int32_t ticks) {
    // The longer shutdown wins: with 10 ticks left, a shock of 15 at a _shock_resist of 0.5
    // changes nothing.
    _shutdownTimer = std::max(_shutdownTimer, platform::toInt32(ticks * _shock_resist));
    // The request in _controllOn is left alone, so a held engine relights by itself when the timer
    // has run out.
    turtOFF();
}

void EngineComponent::controllOn() {
    if (_fuel <= 0.0) {
        return;
    }
    _controllOn = true;
    // During a shutdown, or before the first ignition, the request is only stored and onTick()
    // acts on it.
    if (!_isWorking && _shutdownTimer == -1) {
        turnON();
    }
}

void EngineComponent::controllOff() {
    _controllOn = false;
    turtOFF();
}

void EngineComponent::turnON() {
    if (_fuel <= 0.0 || _isWorking) {
        return;
    }
    SoundManager::instance().add("EngineOnSnd", SoundManager::SFX);
    _isWorking = true;
    flameOn();
    if (_sound) {
        _sound->play();
    }
}

void EngineComponent::turtOFF() {
    // The off sound and the flame change happen only when a burn ends, so repeated calls stay
    // silent.
    if (_isWorking) {
        SoundManager::instance().add("EngineOffSnd", SoundManager::SFX);
        _isWorking = false;
        flameOff();
    }
    if (_sound) {
        _sound->stop();
    }
}

void EngineComponent::resetFuelCost() {
    const PartsManager& parts = *PartsManager::instance();
    _fuelCost = parts.getStatValue(PartStats::FUEL_COST, 1.0);
    _fuelCostBuffCount = 0;
    const double saving = parts.getStatValue(PartStats::SPEED_UP_FC, 0.0);
    // The saving depends on the cost, so it has to be worked out again together with it.
    _fuelCostBuff = _fuelCost - kPercent / (kPercent / _fuelCost + saving);
}

void EngineComponent::changeFuelBuffCount(std::int32_t delta) {
    if (delta == 0) {
        return;
    }
    // Only the first buff lowers the cost and only the last one to end restores it, so two at once
    // save no more than one. Hence the count is tested before an increase and after a decrease.
    if (delta > 0 && _fuelCostBuffCount == 0) {
        _fuelCost -= _fuelCostBuff;
    }
    _fuelCostBuffCount += delta;
    if (delta < 0 && _fuelCostBuffCount == 0) {
        _fuelCost += _fuelCostBuff;
    }
}

void EngineComponent::setFuel(double fuel) {
    _fuel = std::min(fuel, static_cast<double>(_maxFuel));
}

void EngineComponent::makeLoopSound() {
    _sound = SoundManager::instance().add("EngineSnd", SoundManager::SFX, 0, SoundManager::kForever);
    // The loop is silenced right after it is added and waits for turnON() to play it.
    if (_sound) {
        _sound->stop();
    }
}

void EngineComponent::collectFlames(const platform::MovieClip& clip, const platform::DisplayObject* frame,
                                    const std::string& particleName, double share) {
    _particles.collect(clip, frame, particleName, share, _flames);
}

void EngineComponent::initFlameImages() {
    makeLoopSound();
    _flames.clear();
    const RocketBuilder::State& rocket = RocketBuilder::state();
    // Either picture may be missing; the engine then simply has fewer flames, or none.
    if (rocket.bodyImg) {
        collectFlames(*rocket.bodyImg, rocket.bodyImg->parent(), "bodyFire", kFlameMiddle);
    }
    if (rocket.engineImg) {
        for (const auto& [side, name] : {std::pair{"left", "engFireL"}, std::pair{"right", "engFireR"}}) {
            if (auto clip = rocket.engineImg->child<platform::MovieClip>(side)) {
                collectFlames(*clip, rocket.engineImg->parent(), name, kFlameMiddle);
            }
        }
    }
    particlesOff();
}

void EngineComponent::flameOn() {
    for (const auto& flame : _flames) {
        flame->gotoAndPlay("on");
    }
    particlesOn();
}

void EngineComponent::flameOff() {
    for (const auto& flame : _flames) {
        flame->gotoAndStop("off");
    }
    particlesOff();
}

void EngineComponent::particlesOn() {
    _particles.start();
}

void EngineComponent::particlesOff() {
    _particles.stop();
}

void EngineComponent::onAdd() {
    initFlameImages();
}

void EngineComponent::onRemove() {
    // Switching off needs the flame list to stop the clips, so it comes before the list is
    // cleared.
    turtOFF();
    _flames.clear();
    _particles.handOver();
}

}  // namespace velmorra
