/*
 * Runs one sound as a series of mixer passes. play starts a pass if the category is playing, and
 * otherwise leaves a mark that playByCategory picks up later. When a pass ends, onPassEnded either
 * starts the next or clears the handler. A non-null _soundChannel is what counts as playing, and
 * _pausePosition carries the start point from one pass to the next.
 */
#include "support/engine/SoundHandler.h"

#include <limits>

#include "platform/core/Run.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundMixer.h"
#include "support/engine/SoundCategory.h"

namespace velmorra {

SoundHandler::SoundHandler(std::string sound, double startPosition, std::int32_t loopCount, double volume)
    : _sound(std::move(sound)), _volume(volume), _pausePosition(startPosition), _loopCount(loopCount) {}

SoundHandler::~SoundHandler() = default;

void SoundHandler::setVolume(double volume) {
    _volume = volume;
    updateVolume();
}

void SoundHandler::play() {
    auto holder = _category.lock();
    if (!holder || !holder->isPlaying()) {
        _pauseByCategory = true;
        return;
    }
    if (!_soundChannel) {
        startPass();
    }
}

void SoundHandler::startPass() {
    std::shared_ptr<SoundHandler> self = weak_from_this().lock();
    if (!self || !platform::Run::exists()) {
        return;
    }
    auto& mixer = platform::Run::current().single<platform::SoundMixer>();
    // With passes still to come, the mixer runs on past the end so that the next pass joins seamlessly.
    _soundChannel = mixer.play(_sound, _pausePosition, _soundTransform, {.followOnExpected = _loopCount > 0});
    if (_soundChannel) {
        _soundChannel->ended().add(self, &SoundHandler::onPassEnded);
    }
}

void SoundHandler::onPassEnded() {
    // Dropped first, because play() starts nothing while a channel is held.
    _soundChannel.reset();
    _pausePosition = 0.0;
    // Keeps the decrement from overflowing at the lowest value. A count of 2 gives three passes:
    // it falls to 1, then 0, each starting another, and at -1 the handler is cleared.
    if (_loopCount > std::numeric_limits<std::int32_t>::min()) {
        --_loopCount;
    }
    if (_loopCount >= 0) {
        play();
    } else {
        clear();
    }
}

void SoundHandler::stop() {
    if (_soundChannel) {
        // Read while the channel is still held, so the next pass can resume from here.
        _pausePosition = _soundChannel->position();
        _soundChannel->stop();
        _soundChannel.reset();
    }
}

void SoundHandler::restart() {
    // Taken before stop(), which drops the channel that isPlaying() looks at.
    const bool wasPlaying = isPlaying();
    stop();
    _pausePosition = 0.0;
    if (wasPlaying) {
        play();
    }
}

void SoundHandler::clear() {
    // Leaving the category may drop the last owner of this handler.
    std::shared_ptr<SoundHandler> keepAlive = weak_from_this().lock();
    stop();
    if (auto holder = _category.lock()) {
        holder->remove(this);
    }
    _category.reset();
}

void SoundHandler::updateVolume() {
    auto holder = _category.lock();
    // A handler at 0.5 in a category at 0.8 plays at 0.4, and at 0 while the category is muted;
    // without a category its own volume stands.
    _soundTransform.volume = _volume * (holder ? holder->soundVolume() : 1.0);
    if (_soundChannel) {
        _soundChannel->setTransform(_soundTransform);
    }
}

void SoundHandler::stopByCategoty() {
    // Sounds that were not playing get no mark here, so the category's next play does not start
    // them on this account.
    if (isPlaying()) {
        stop();
        _pauseByCategory = true;
    }
}

void SoundHandler::playByCategory() {
    if (_pauseByCategory) {
        // Lowered before play(), which may raise it again if the category is not playing.
        _pauseByCategory = false;
        play();
    }
}

void SoundHandler::initCategory(const std::shared_ptr<SoundCategory>& category) {
    _category = category;
    updateVolume();
}

}  // namespace velmorra
