#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <optional>
#include <vector>

namespace platform {
class SoundMixer;
}

namespace host {

/// The speaker: an SDL audio queue that the main thread tops up from the mixer once a frame. Without an
/// audio device the game runs silent: nothing is mixed, but the sounds still move on with the clock,
/// so that they end when they would have been heard to end.
///
/// Opening the device can take a tenth of a second or more (the system tries its sound servers in
/// turn), so by default it is opened on a thread of its own while the window comes up. A host without
/// threads, or one that may only start sound when the player touches the screen, opens it itself when
/// it may. The game is silent until it is open.
class SdlAudio {
  public:
    enum class Opening {
        Beside,    // on a thread of its own, from construction
        WhenAsked  // by `open`, on the caller's thread
    };

    explicit SdlAudio(platform::SoundMixer& mixer, Opening opening = Opening::Beside);
    /// Waits for the opening, if it is still under way, and closes the device.
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Mixes enough to keep the queue a few frames ahead of the speaker, once the device is open; until
    /// then, or without one, moves the sounds on by the time since the last call.
    void feed();
    /// Opens the device now, when it was made to wait for this; later calls do nothing.
    void open();

    /// How far ahead of the speaker the queue is kept, in seconds: enough to ride out a late frame.
    static constexpr double kLeadSeconds = 0.1;

  private:
    /// True once the opening has ended, whether a device came of it or not.
    bool opened();
    void letTimePass();

    platform::SoundMixer& _mixer;
    std::future<std::uint32_t> _opening;  // the device, or 0 when there is none
    bool _awaitingOpen = false;
    std::uint32_t _device = 0;
    std::vector<float> _buffer;
    std::optional<std::chrono::steady_clock::time_point> _silentSince;
    double _silentFrames = 0.0;  // the part of a frame not yet passed
};

}  // namespace host
