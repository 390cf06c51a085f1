/*
 * Passes play state, volume and mute on to a list of sound handlers. The category owns its
 * handlers, while each handler points back to it, asks it whether playing is allowed and removes
 * itself from the list when cleared.
 */
#include "support/engine/SoundCategory.h"

#include <algorithm>

#include "support/engine/SoundHandler.h"

namespace velmorra {

std::shared_ptr<SoundHandler> SoundCategory::add(std::shared_ptr<SoundHandler> handler) {
    // Must come before play(), which only marks a handler that has no playing category.
    handler->initCategory(shared_from_this());
    _sounds.push_back(handler);
    if (_isPlaying) {
        handler->play();
    } else {
        handler->setPauseByCategoty(true);
    }
    return handler;
}

void SoundCategory::play() {
    // Set before the loop, since each handler checks this flag before it starts.
    _isPlaying = true;
    const auto snapshot = _sounds;
    for (const auto& handler : snapshot) {
        handler->playByCategory();
    }
}

void SoundCategory::stop() {
    _isPlaying = false;
    const auto snapshot = _sounds;
    for (const auto& handler : snapshot) {
        handler->stopByCategoty();
    }
}

void SoundCategory::clear() {
    // Each clear() erases its handler from _sounds, so the loop needs a copy to walk.
    const auto snapshot = _sounds;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        (*it)->clear();
    }
    _sounds.clear();
}

void SoundCategory::remove(const SoundHandler* handler) {
    auto found = std::find_if(_sounds.rbegin(), _sounds.rend(),
                              [handler](const auto& held) { return held.get() == handler; });
    if (found != _sounds.rend()) {
        // A reverse iterator's base() is one element further on, so stepping once more first gives
        // the match itself.
        _sounds.erase(std::next(found).base());
    }
}

void SoundCategory::setMute(bool mute) {
    const int factor = mute ? 0 : 1;
    if (factor == _mute) {
        return;
    }
    _mute = factor;
    updateAll();
}

void SoundCategory::setVolume(double volume) {
    _volume = volume;
    // While muted the product is 0 anyway; unmuting applies the stored volume.
    if (_mute != 0) {
        updateAll();
    }
}

void SoundCategory::updateAll() {
    const auto snapshot = _sounds;
    for (const auto& handler : snapshot) {
        handler->updateVolume();
    }
}

}  // namespace velmorra
