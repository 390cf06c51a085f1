#pragma once

#include <memory>
#include <string>

#include "platform/core/Listeners.h"
#include "platform/sound/SoundTransform.h"

namespace platform {

class MixVoice;

/// One live pass of a sound, as the mixer handed it out. It stays live until it is stopped or reaches the
/// end of the sound; after that it keeps the position it had and changes nothing. Holders may drop it at
/// any time: the pass plays on regardless.
class SoundChannel {
  public:
    SoundChannel(std::string symbol, std::shared_ptr<MixVoice> voice);
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    const std::string& symbol() const { return _symbol; }
    bool live() const;
    /// Milliseconds from the start of the sound to what was last mixed; once over, where it ended.
    double position() const;

    /// Ends the pass: it fades out within a few milliseconds, and no end notice follows.
    void stop();
    /// The new loudness and balance are reached over a few milliseconds, so a change never clicks.
    void setTransform(const SoundTransform& transform);

    /// Called once, between frames, after the pass reached the end of its sound.
    Listeners<>& ended() { return _ended; }

  private:
    friend class SoundMixer;
    /// The mixer saw the pass reach the end of its sound. It stays live until the notice goes out, so
    /// that its holder hears of the end before it sees the pass gone.
    void markEnded();
    /// Lets go of the voice and tells the listeners; nothing when the pass was stopped meanwhile.
    void deliverEnd();

    std::string _symbol;
    std::shared_ptr<MixVoice> _voice;  // null once the pass is over
    bool _endPending = false;
    double _finalPositionMs = 0.0;
    Listeners<> _ended;
};

}  // namespace platform
