/*
 * Keeps an SDL audio queue filled from the mixer, with `feed` as the step run each frame. The
 * device number comes either through a future from an opening thread or straight from `open`, and
 * `opened` collects it without blocking. While there is no device, `feed` skips the mixer forward
 * by the clock instead of mixing.
 */
#include "host/sdl/SdlAudio.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <span>

#include "platform/sound/SoundMixer.h"

namespace host {

namespace {

constexpr int kDeviceSamples = 1024;  // frames per device buffer

/// What SDL keeps for a thread it did not start (its last error message) is freed only when asked.
struct ThreadStateFreed {
    ThreadStateFreed() = default;
    ThreadStateFreed(const ThreadStateFreed&) = delete;
    ThreadStateFreed& operator=(const ThreadStateFreed&) = delete;
    ~ThreadStateFreed() { SDL_TLSCleanup(); }
};

/// Starts the sound system and opens its default device for the mixer's format; 0 when there is none.
std::uint32_t openDevice(int sampleRate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "velmorra: no sound: %s\n", SDL_GetError());
        return 0;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = platform::SoundMixer::kChannels;
    wanted.samples = kDeviceSamples;
    wanted.callback = nullptr;  // fed by queueing from the main thread
    SDL_AudioSpec obtained{};
    // No changes to the format are allowed, so SDL converts for the hardware and the queue takes
    // the mixer's floats at its own rate.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        std::fprintf(stderr, "velmorra: no sound: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    // SDL opens devices paused; queued sound would not play without this.
    SDL_PauseAudioDevice(device, 0);
    return device;
}

std::uint32_t openDeviceOnThread(int sampleRate) {
    // Destroyed after `openDevice` returns, so it also frees the error state that call may have
    // left on this thread.
    const ThreadStateFreed freed;
    return openDevice(sampleRate);
}

}  // namespace

SdlAudio::SdlAudio(platform::SoundMixer& mixer, Opening opening)
    : _mixer(mixer), _awaitingOpen(opening == Opening::WhenAsked) {
    if (!_awaitingOpen) {
        _opening = std::async(std::launch::async, openDeviceOnThread, mixer.sampleRate());
    }
}

void SdlAudio::open() {
    if (_awaitingOpen) {
        _awaitingOpen = false;
        _device = openDevice(_mixer.sampleRate());
    }
}

SdlAudio::~SdlAudio() {
    if (_opening.valid()) {
        // Waits for the opening thread, so that a device which opens late is still closed below.
        _device = _opening.get();
    }
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudio::opened() {
    if (_awaitingOpen) {
        return false;
    }
    // A future gives its value once and is invalid afterwards, so an invalid one here means the
    // device number was already collected.
    if (!_opening.valid()) {
        return true;
    }
    if (_opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    _device = _opening.get();
    return true;
}

void SdlAudio::letTimePass() {
    const auto now = std::chrono::steady_clock::now();
    // The first silent call only notes the time, having nothing to measure from.
    if (_silentSince) {
        const std::chrono::duration<double> passed = now - *_silentSince;
        _silentFrames += passed.count() * _mixer.sampleRate();
        const auto whole = static_cast<std::size_t>(_silentFrames);
        // The fraction is carried over so that rounding does not slow the sounds. At 44,100 Hz, 16
        // ms is 705.6 frames: 705 are skipped, and the next 16 ms make 706.2, so 706 are.
        _silentFrames -= static_cast<double>(whole);
        _mixer.skip(whole);
    }
    _silentSince = now;
}

void SdlAudio::feed() {
    if (!opened() || _device == 0) {
        letTimePass();
        return;
    }
    constexpr std::size_t kBytesPerFrame = sizeof(float) * platform::SoundMixer::kChannels;
    const std::size_t queued = SDL_GetQueuedAudioSize(_device) / kBytesPerFrame;
    // At 44,100 Hz the lead is 4,410 frames; with 3,000 still queued, 1,410 are mixed.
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
