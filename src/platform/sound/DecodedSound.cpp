/*
 * Decodes a sound piece by piece into one growing sample buffer and closes the decoder once the
 * part to be held is there. Opening fixes how many frames are kept, and later calls decode towards
 * that limit. Samples supplied from memory have no decoder and count as complete at once.
 */
#include "platform/sound/DecodedSound.h"

#include <algorithm>

#include "platform/sound/OggStream.h"

namespace platform {

namespace {
constexpr double kMsPerSecond = 1000.0;
}

DecodedSound::DecodedSound(Key) {}
DecodedSound::~DecodedSound() = default;

std::shared_ptr<DecodedSound> DecodedSound::open(const std::string& path, std::int64_t initialFrames,
                                                 double streamLongerThanMs, std::string* why) {
    std::unique_ptr<OggStream> stream = OggStream::open(path, why);
    if (!stream) {
        return nullptr;
    }
    auto sound = std::make_shared<DecodedSound>(Key());
    sound->_path = path;
    sound->_sampleRate = stream->sampleRate();
    sound->_totalFrames = stream->totalFrames();
    // The duration needs the rate and total set above: 480000 frames at 48000 Hz last 10000 ms, so
    // a threshold of 5000 makes the sound stream.
    const bool streams = sound->durationMs() > streamLongerThanMs;
    sound->_keptFrames =
        streams ? std::clamp<std::int64_t>(initialFrames, 0, sound->_totalFrames) : sound->_totalFrames;
    sound->_samples.reserve(static_cast<std::size_t>(sound->_keptFrames) * 2);
    sound->_stream = std::move(stream);
    sound->decodeUntil(initialFrames);
    return sound;
}

std::shared_ptr<DecodedSound> DecodedSound::fromSamples(std::vector<std::int16_t> interleavedStereo,
                                                        int sampleRate) {
    auto sound = std::make_shared<DecodedSound>(Key());
    // Drops an odd last sample, so 5 samples become 4, or two whole frames.
    interleavedStereo.resize(interleavedStereo.size() / 2 * 2);
    sound->_sampleRate = sampleRate;
    sound->_samples = std::move(interleavedStereo);
    sound->_totalFrames = sound->decodedFrames();
    sound->_keptFrames = sound->_totalFrames;
    return sound;
}

double DecodedSound::durationMs() const {
    return _sampleRate > 0 ? static_cast<double>(_totalFrames) * kMsPerSecond / _sampleRate : 0.0;
}

void DecodedSound::decodeUntil(std::int64_t frames) {
    const std::int64_t until = std::min(frames, _keptFrames);
    while (_stream && decodedFrames() < until) {
        // A read that gives nothing ends the decoding: finish drops the stream, which also stops
        // this loop.
        if (_stream->read(_samples, until - decodedFrames()) == 0) {
            finish();
        }
    }
    if (complete()) {
        finish();
    }
}

std::int64_t DecodedSound::decodeAhead(std::int64_t budgetFrames) {
    const std::int64_t before = decodedFrames();
    decodeUntil(before + budgetFrames);
    return decodedFrames() - before;
}

void DecodedSound::finish() {
    // A file that ends early (damage) is as long as what it gave.
    if (decodedFrames() < _keptFrames) {
        // Lowering both counts makes the sound complete and no longer streamed, even if only its
        // start was to be kept.
        _totalFrames = decodedFrames();
        _keptFrames = _totalFrames;
    }
    _stream.reset();
}

}  // namespace platform
