/*
 * Sets the sound's pan and volume on each frame from the obstacle's offset to the rocket, and
 * starts or stops it as that distance crosses the reach.
 */
#include "game/components/forObjects/SoundComponent.h"

#include "game/components/forObjects/WorldPlaces.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "settings/GameSettings.h"
#include "support/engine/SoundHandler.h"

namespace velmorra {

SoundComponent::SoundComponent(std::shared_ptr<SoundHandler> sound) : _sound(std::move(sound)) {
    if (_sound) {
        _sound->stop();
    }
}

void SoundComponent::onFrame(double) {
    // A body found through the link is on this component's entity, so that entity lives.
    const auto body = _body.get(*this);
    const auto rocket = WorldPlaces::rocket();
    if (!_sound || !body || !rocket) {
        return;
    }
    const platform::Point d = body->position() - rocket->position();
    const double distance = d.length();
    const double reach = GameSettings::SOUNDS_DIST;
    if (distance >= reach) {
        if (_sound->isPlaying()) {
            _sound->stop();
        }
        return;
    }
    // The distance is below the reach here, so pan stays between -1 and 1 and volume above 0: with
    // a reach of 1000, an obstacle 600 px to the right at the same height gives pan 0.6 and volume
    // 0.4.
    _sound->soundTransform().pan = d.x / reach;
    _sound->setVolume((reach - distance) / reach);
    if (!_sound->isPlaying()) {
        _sound->play();
    }
}

// With the handler reset, a later onFrame() returns early.
void SoundComponent::onRemove() {
    if (_sound) {
        _sound->clear();
        _sound.reset();
    }
}

}  // namespace velmorra
