#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/sound/MixLimiter.h"
#include "platform/sound/SoundTransform.h"

namespace platform {

class DecodedSound;
class MixVoice;
class SoundChannel;
class SoundLookup;

/// What a caller tells the mixer about a pass beyond where it starts.
struct PassOptions {
    /// Set when the caller will start the same sound again from 0 as soon as it hears that this pass
    /// ended. The mixer then runs on into the sound's start at the end and lets the next pass take over
    /// what already played, so that two passes join without a gap or a click.
    bool followOnExpected = false;
};

/// The software mixer: every pass of every sound, summed into interleaved stereo at 44.1 kHz.
///
/// One thread. The host calls `mix` from the main thread to fill its device queue (or a null output
/// calls it to let time pass); the run calls `poll` once per frame, between frames, which decodes
/// ahead and delivers the notices of passes that ended. Reached as `Run::current().single<SoundMixer>()`.
class SoundMixer {
  public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    /// Passes mixed at once; a pass asked for beyond this is refused.
    static constexpr std::size_t kMaxPasses = 32;

    SoundMixer();
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    /// Where sounds come from. With none, every pass is refused.
    void setLookup(std::shared_ptr<SoundLookup> lookup);
    SoundLookup* lookup() const { return _lookup.get(); }

    /// Starts one pass of the sound from `startMs` (milliseconds into it; a start at or past the end gives
    /// a pass that ends at once). Gives null when the sound is unknown or every pass is taken.
    std::shared_ptr<SoundChannel> play(const std::string& symbol, double startMs,
                                       const SoundTransform& transform, PassOptions options = {});

    /// Writes the next frames of sound into `interleavedStereo` (left, right, left, ...), overwriting it
    /// with the sum of every pass, held under `MixLimiter::kCeiling`. A span of odd length leaves its last
    /// sample at 0.
    void mix(std::span<float> interleavedStereo);
    /// Moves every pass on by `frames` as `mix` would, with the same ends at the same frames, but
    /// decodes and mixes nothing: the output of a host that has no speaker. Until the next `mix`, no
    /// sound is decoded ahead either.
    void skip(std::size_t frames);
    int sampleRate() const { return kSampleRate; }

    /// Once per frame, between frames: decodes the sounds that play a bounded piece ahead, then tells
    /// the passes that reached their end since the last call.
    void poll();

    /// The symbols of the live passes, oldest first (a symbol playing twice is listed twice).
    std::vector<std::string> playingSymbols() const;
    std::size_t voiceCount() const { return _voices.size(); }

  private:
    std::shared_ptr<SoundChannel> adoptFollowOn(const DecodedSound& sound, const SoundTransform& transform,
                                                PassOptions options);
    void closeFollowOnWindow();
    void decodeAhead();
    /// One block for every voice: `step` moves a voice on and tells whether it passed its end.
    void advanceVoices(const std::function<bool(MixVoice&)>& step);

    std::shared_ptr<SoundLookup> _lookup;
    std::vector<std::shared_ptr<MixVoice>> _voices;
    std::vector<std::shared_ptr<SoundChannel>> _endedSinceLastPoll;
    std::vector<float> _scratch;
    MixLimiter _limiter;
    bool _heard = true;  // false while the output is skipped
};

}  // namespace platform
