#pragma once

#include <cstdint>
#include <vector>

namespace platform {
class SoundMixer;
}

namespace host {

/// The speaker: an SDL audio queue that the main thread tops up from the mixer once a frame. Without an
/// audio device the game runs silent and nothing is mixed.
class SdlAudio {
  public:
    explicit SdlAudio(platform::SoundMixer& mixer);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool open() const { return _device != 0; }
    /// Mixes enough to keep the queue a few frames ahead of the speaker.
    void feed();

    /// How far ahead of the speaker the queue is kept, in seconds: enough to ride out a late frame.
    static constexpr double kLeadSeconds = 0.1;

  private:
    platform::SoundMixer& _mixer;
    std::uint32_t _device = 0;
    std::vector<float> _buffer;
};

}  // namespace host
