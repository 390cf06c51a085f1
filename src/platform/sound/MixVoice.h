#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/sound/SoundReader.h"
#include "platform/sound/SoundTransform.h"

namespace platform {

class DecodedSound;
class SoundChannel;

/// The mixing state of one sound being heard: where it is, how loud each side is now and is heading to.
/// A voice outlives its pass when the pass ends into a follow-on or is stopped, for as long as it runs
/// on or fades out. Only the mixer and its passes see it.
class MixVoice {
  public:
    enum class State {
        playing,   // a pass owns it
        followOn,  // its pass ended; it runs on into the sound's start for the next pass to take over
        fading,    // nobody wants it any more; it fades to silence
        finished,  // silent for good; the mixer drops it
    };

    /// `startFrame` is in the sound's own frames. Gains start at the target, or fade in when the pass
    /// starts inside the sound, where a sudden start would click.
    MixVoice(std::string symbol, std::shared_ptr<DecodedSound> sound, double startFrame,
             const SoundTransform& transform, bool followOnExpected);

    State state() const { return _state; }
    const std::string& symbol() const { return _symbol; }
    const DecodedSound& sound() const { return _reader.sound(); }
    double cursorFrame() const { return _cursor; }
    double positionMs() const;

    /// Decodes the sound up to `leadFrames` past where it plays, at most `budgetFrames` of it; gives how
    /// many frames it decoded.
    std::int64_t decodeAhead(std::int64_t leadFrames, std::int64_t budgetFrames);
    void setTransform(const SoundTransform& transform);
    void fadeOut();
    /// A new pass takes over a voice that runs on.
    void adopt(const SoundTransform& transform, bool followOnExpected);

    /// Adds this voice into `out` (interleaved stereo). Gives true when the sound's end was passed.
    bool mixInto(std::span<float> out);
    /// Moves on by `frames` exactly as `mixInto` would, ramps, fades and ends included, without
    /// decoding or making a sample: for output that nobody hears.
    bool skip(std::size_t frames);

    /// The pass that owns the voice, if any; weak so that a dropped pass costs nothing.
    std::weak_ptr<SoundChannel> channel;
    /// Set once the end notice went out; from then on a follow-on may be taken over.
    bool noticeDelivered = false;

  private:
    /// At the end of the sound: runs on into its start, or finishes. Gives true when the end was reached.
    bool passEndIfReached();
    /// Mixes a block that needs no resampling and meets no end of the sound, if this one is such a
    /// block: the common case, kept apart so that it stays cheap.
    bool mixSteady(std::span<float> out);
    /// How many of the next `most` frames can be skipped at once: frames at steady gains whose cursor
    /// steps all round alike and stay short of the sound's end. 0 when the next has to go on its own.
    std::size_t evenSteps(std::size_t most) const;
    float sampleAt(std::int64_t frame, int side) const;

    std::string _symbol;
    SoundReader _reader;
    double _cursor;     // in the sound's frames
    double _increment;  // sound frames per output frame
    double _gain[2];    // now, per side
    double _target[2];  // where the ramp is heading
    bool _followOnExpected;
    State _state = State::playing;
};

}  // namespace platform
