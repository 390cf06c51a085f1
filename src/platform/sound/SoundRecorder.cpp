#include "platform/sound/SoundRecorder.h"

#include "platform/sound/SoundMixer.h"

namespace platform {

SoundRecorder::SoundRecorder(SoundMixer& mixer, bool keepSamples) : _mixer(mixer), _keep(keepSamples) {}

void SoundRecorder::advance(std::size_t frames) {
    if (!_keep) {
        // Nobody hears this output: the passes only need to move on and end on time.
        _mixer.skip(frames);
        return;
    }
    _block.resize(frames * SoundMixer::kChannels);
    _mixer.mix(_block);
    if (_keep) {
        _samples.insert(_samples.end(), _block.begin(), _block.end());
    }
}

void SoundRecorder::advanceFrame(int framesPerSecond) {
    if (framesPerSecond <= 0) {
        return;
    }
    const auto rate = static_cast<std::size_t>(framesPerSecond);
    _remainder += SoundMixer::kSampleRate;
    advance(_remainder / rate);
    _remainder %= rate;
}

}  // namespace platform
