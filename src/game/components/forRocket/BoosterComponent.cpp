/*
 * Burns fuel for thrust while building up heat, and cools whenever it is not burning. Two flags
 * carry the control: _controllOn is what the player asks for, _isWorking is whether the boosters
 * really burn. controllOn() and controllOff() change the request, and turnON() and turnOFF()
 * switch the burn with its sounds, flames and smoke. onTick() cools first, then handles the first
 * ignition, then spends fuel, adds heat and pushes. Pictures and the loop sound are picked up in
 * onAdd(), so they exist only while the component is registered.
 */
#include "game/components/forRocket/BoosterComponent.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "game/builders/RocketBuilder.h"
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
#include "support/particle/ParticlesRenderer.h"

namespace velmorra {

namespace {
/// Each side's clip and the name stem of its flames' smoke.
constexpr std::pair<const char*, const char*> kSides[] = {{"left", "boostFireL"}, {"right", "boostFireR"}};
/// The boosters' smoke starts at the tips of their flames.
constexpr double kFlameTip = 1.0;
}  // namespace

BoosterComponent::BoosterComponent() : TickedComponent(TICK_PRIORITY) {
    initStats();
}

void BoosterComponent::initStats() {
    const PartsManager& parts = *PartsManager::instance();
    _maxFuel = platform::toInt32(parts.getStatValue(PartStats::B_FUEL, 0.0));
    _fuel = _maxFuel;
    _fuelCost = parts.getStatValue(PartStats::B_FUEL_COST, 1.0) * CargoChallange::fuelCostFactor();
    _power = parts.getStatValue(PartStats::B_POWER, 0.0);
    _maxHeat = parts.getStatValue(PartStats::HEAT, 0.0);
    _heat = 0.0;
    // A heat limit of 60 cools by 2 per tick, so 60 / 2 = 30 ticks bring full heat to 0.
    _heatDescr = _maxHeat / COOLING_TICKS;
    _overheated = false;
    _isWorking = false;
}

void BoosterComponent::cool() {
    if (_isWorking || _heat <= 0.0) {
        return;
    }
    setHeat(_heat - _heatDescr);
    // The exact comparison works because setHeat() clamps to 0. A request still held from before
    // the overheating relights the boosters here without a new press.
    if (_heat == 0.0 && _overheated) {
        _overheated = false;
        if (_controllOn) {
            turnON();
        }
    }
}

void BoosterComponent::onTick(double /*tickSeconds*/) {
    cool();
    const auto owner = entity();
    if (!owner) {
        return;
    }
    // The first ignition happens here and not in controllOn(). This tick only lights the flames;
    // fuel, heat and thrust start with the next one.
    if (_shutdownTimer == 0 && _controllOn) {
        _shutdownTimer = -1;
        turnON();
        return;
    }
    if (!_isWorking) {
        return;
    }
    setFuel(_fuel - _fuelCost);
    setHeat(_heat + 1.0);
    // setFuel() clamps at 0, so equality is enough. The tick that empties the tank gives no
    // thrust, and the boosters are already off when the event is sent.
    if (_fuel == 0.0) {
        turnOFF();
        owner->send(GameEvent::BOOSETRS_OVER);
        return;
    }
    if (auto body = _body.get(*this)) {
        applyThrust(*body, _power);
    }
    // Checked after the thrust, so the tick that reaches the limit still pushes. From cold with a
    // limit of 60, that is the 60th burning tick.
    if (_heat >= _maxHeat) {
        _overheated = true;
        turnOFF();
    }
}

void BoosterComponent::controllOn() {
    // A request made while empty or overheated is not stored, so it must be repeated once the
    // boosters can burn again.
    if (_fuel <= 0.0 || _overheated) {
        return;
    }
    _controllOn = true;
    if (!_isWorking && _shutdownTimer == -1) {
        turnON();
    }
}

void BoosterComponent::controllOff() {
    _controllOn = false;
    turnOFF();
}

void BoosterComponent::turnON() {
    if (_fuel <= 0.0 || _overheated || _isWorking) {
        return;
    }
    SoundManager::instance().add("BoosterOnSnd", SoundManager::SFX);
    _isWorking = true;
    flameOn();
    if (_sound) {
        _sound->restart();
        _sound->play();
    }
}

void BoosterComponent::turnOFF() {
    // The off sound plays only when a burn really ends, which lets callers repeat the call every
    // tick.
    if (_isWorking) {
        SoundManager::instance().add("BoosterOffSnd", SoundManager::SFX);
        _isWorking = false;
        flameOff();
    }
    if (_sound) {
        _sound->stop();
    }
}

void BoosterComponent::resetFuelCost() {
    _fuelCost = PartsManager::instance()->getStatValue(PartStats::B_FUEL_COST, 1.0);
}

// Multiplies the current values, so a second call would leave 0.64 of them.
void BoosterComponent::switchToHeadMod() {
    _fuelCost *= HEAD_MOD;
    _power *= HEAD_MOD;
}

void BoosterComponent::setFuel(double fuel) {
    _fuel = std::clamp(fuel, 0.0, static_cast<double>(_maxFuel));
}

void BoosterComponent::setHeat(double heat) {
    _heat = std::clamp(heat, 0.0, _maxHeat);
}

void BoosterComponent::initFlameImages() {
    // Adding the loop starts it, so it is stopped at once and only the handle is kept for
    // turnON().
    _sound = SoundManager::instance().add("BoostersSnd", SoundManager::SFX, 0, SoundManager::kForever);
    if (_sound) {
        _sound->stop();
    }
    _flames.clear();
    const auto& picture = RocketBuilder::state().boostersImg;
    if (!picture) {
        return;
    }
    for (const auto& [sideName, particleName] : kSides) {
        if (const auto side = picture->child<platform::MovieClip>(sideName)) {
            _particles.collect(*side, picture->parent(), particleName, kFlameTip, _flames);
        }
    }
    particlesOff();
}

void BoosterComponent::flameOn() {
    for (const auto& flame : _flames) {
        flame->gotoAndPlay("on");
    }
    particlesOn();
}

void BoosterComponent::flameOff() {
    for (const auto& flame : _flames) {
        flame->gotoAndStop("off");
    }
    particlesOff();
}

void BoosterComponent::particlesOn() {
    _particles.start();
}

void BoosterComponent::particlesOff() {
    _particles.stop();
}

void BoosterComponent::updateParticlesPosition() {
    const auto& picture = RocketBuilder::state().boostersImg;
    if (!GameSettings::particlesOn() || !picture) {
        return;
    }
    // Both stems have 10 characters, so one length serves both sides. The name "boostFireL2" leads
    // to the clip "left" and its child "fire2".
    const std::size_t stem = std::string_view(kSides[0].second).size();
    for (const auto& renderer : _particles.renderers()) {
        const std::string& name = renderer->name();
        const bool left = name.compare(0, stem, kSides[0].second) == 0;
        const auto side = picture->child<platform::MovieClip>(left ? kSides[0].first : kSides[1].first);
        // substr() throws when it starts past the end of the string, so the start is limited to
        // the length of the name.
        const auto flame =
            side ? side->child<platform::MovieClip>("fire" + name.substr(std::min(stem, name.size())))
                 : nullptr;
        if (flame) {
            FireParticles::placeEmitter(*renderer, *side, picture->parent(), *flame, kFlameTip);
        }
    }
}

void BoosterComponent::onAdd() {
    initFlameImages();
}

void BoosterComponent::onRemove() {
    // Must come before the flames are cleared, because flameOff() walks that list to stop them.
    turnOFF();
    _flames.clear();
    _particles.handOver();
}

}  // namespace velmorra
