#include "host/sdl/SdlAudio.h"

#include <SDL.h>

#include <cstdio>
#include <span>

#include "platform/sound/SoundMixer.h"

namespace host {

namespace {
constexpr int kDeviceSamples = 1024;  // frames per device buffer
}

SdlAudio::SdlAudio(platform::SoundMixer& mixer) : _mixer(mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "velmorra: no sound: %s\n", SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = mixer.sampleRate();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = platform::SoundMixer::kChannels;
    wanted.samples = kDeviceSamples;
    wanted.callback = nullptr;  // fed by queueing from the main thread
    SDL_AudioSpec obtained{};
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (_device == 0) {
        std::fprintf(stderr, "velmorra: no sound: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudio::~SdlAudio() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::feed() {
    if (_device == 0) {
        return;
    }
    constexpr std::size_t kBytesPerFrame = sizeof(float) * platform::SoundMixer::kChannels;
    const std::size_t queued = SDL_GetQueuedAudioSize(_device) / kBytesPerFrame;
    const auto lead = static_cast<std::size_t>(kLeadSeconds * _mixer.sampleRate());
    if (queued >= lead) {
        return;
    }
    const std::size_t frames = lead - queued;
    _buffer.resize(frames * platform::SoundMixer::kChannels);
    _mixer.mix(std::span<float>(_buffer));
    SDL_QueueAudio(_device, _buffer.data(), static_cast<std::uint32_t>(_buffer.size() * sizeof(float)));
}

}  // namespace host
