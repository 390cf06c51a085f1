/*
 * Hands a pass's calls on to its mixer voice until stop or deliverEnd lets the voice go; from then
 * on the calls change nothing and the position stays frozen.
 */
#include "platform/sound/SoundChannel.h"

#include "platform/sound/DecodedSound.h"
#include "platform/sound/MixVoice.h"

namespace platform {

SoundChannel::SoundChannel(std::string symbol, std::shared_ptr<MixVoice> voice)
    : _symbol(std::move(symbol)), _voice(std::move(voice)) {}

bool SoundChannel::live() const {
    return _voice != nullptr;
}

double SoundChannel::position() const {
    return _voice && !_endPending ? _voice->positionMs() : _finalPositionMs;
}

void SoundChannel::stop() {
    if (!_voice) {
        return;
    }
    // Read while the voice is still held, as position falls back to this very field afterwards.
    _finalPositionMs = position();
    _voice->fadeOut();
    _voice->channel.reset();
    _voice.reset();
    _endPending = false;
}

void SoundChannel::setTransform(const SoundTransform& transform) {
    if (_voice) {
        _voice->setTransform(transform);
    }
}

void SoundChannel::markEnded() {
    _endPending = true;
    _finalPositionMs = _voice->sound().durationMs();
}

void SoundChannel::deliverEnd() {
    if (!_endPending || !_voice) {
        return;
    }
    _endPending = false;
    _voice->channel.reset();
    _voice->noticeDelivered = true;
    _voice.reset();
    // Comes last, so listeners already find the pass not live and its position at the sound's full
    // length.
    _ended.emit();
}

}  // namespace platform
