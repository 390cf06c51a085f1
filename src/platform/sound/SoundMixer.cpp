/*
 * Starts passes of sounds as voices, moves them on block by block and tells their channels when
 * they end. `play` adds a voice to the shared list, or hands over one that already runs on into
 * its sound's start. `mix` and `skip` both drive that list through `advanceVoices`, which queues
 * the channels whose pass ended, and `poll` delivers the queue later, between frames. A follow-on
 * can be taken over once its notice is delivered, until the next block closes it.
 */
#include "platform/sound/SoundMixer.h"

#include <algorithm>
#include <utility>

#include "platform/sound/DecodedSound.h"
#include "platform/sound/MixVoice.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundLookup.h"

namespace platform {

namespace {
constexpr double kMsPerSecond = 1000.0;
/// How far ahead of playback `poll` keeps the playing sounds decoded.
constexpr std::int64_t kDecodeLeadFrames = 2 * SoundMixer::kSampleRate;
/// The most `poll` decodes in one frame, over all sounds: half a second of sound, a few milliseconds
/// of work.
constexpr std::int64_t kDecodeBudgetFrames = SoundMixer::kSampleRate / 2;

// A follow-on counts as heard while something still holds its channel; once that is gone, it runs
// on unlisted.
bool audible(const MixVoice& voice) {
    return voice.state() == MixVoice::State::playing ||
           (voice.state() == MixVoice::State::followOn && !voice.channel.expired());
}
}  // namespace

SoundMixer::SoundMixer() = default;
SoundMixer::~SoundMixer() = default;

void SoundMixer::setLookup(std::shared_ptr<SoundLookup> lookup) {
    _lookup = std::move(lookup);
}

std::shared_ptr<SoundChannel> SoundMixer::play(const std::string& symbol, double startMs,
                                               const SoundTransform& transform, PassOptions options) {
    if (!_lookup) {
        return nullptr;
    }
    std::shared_ptr<DecodedSound> sound = _lookup->find(symbol);
    if (!sound) {
        return nullptr;
    }
    // Tried before the limit is checked: a takeover adds no voice, so it works even with 32 passes
    // busy.
    if (startMs == 0.0) {
        if (auto adopted = adoptFollowOn(*sound, transform, options)) {
            return adopted;
        }
    }
    // Finished voices stay listed until the next block erases them, so they are left out of the
    // count.
    const auto busy = std::count_if(_voices.begin(), _voices.end(), [](const auto& voice) {
        return voice->state() != MixVoice::State::finished;
    });
    if (static_cast<std::size_t>(busy) >= kMaxPasses) {
        return nullptr;
    }
    // A negative start becomes 0; 500 ms into a 44100 Hz sound gives frame 22050.
    const double startFrame = std::max(0.0, startMs) * sound->sampleRate() / kMsPerSecond;
    auto voice = std::make_shared<MixVoice>(symbol, sound, startFrame, transform, options.followOnExpected);
    auto channel = std::make_shared<SoundChannel>(symbol, voice);
    voice->channel = channel;
    _voices.push_back(std::move(voice));
    return channel;
}

std::shared_ptr<SoundChannel> SoundMixer::adoptFollowOn(const DecodedSound& sound,
                                                        const SoundTransform& transform,
                                                        PassOptions options) {
    for (const auto& voice : _voices) {
        // Sounds are compared by address, so a takeover needs the lookup to return the same
        // decoded object for both passes.
        if (voice->state() == MixVoice::State::followOn && voice->noticeDelivered &&
            &voice->sound() == &sound) {
            voice->adopt(transform, options.followOnExpected);
            auto channel = std::make_shared<SoundChannel>(voice->symbol(), voice);
            voice->channel = channel;
            return channel;
        }
    }
    return nullptr;
}

void SoundMixer::mix(std::span<float> interleavedStereo) {
    std::fill(interleavedStereo.begin(), interleavedStereo.end(), 0.0F);
    _heard = true;
    const std::span<float> frames = interleavedStereo.first(interleavedStereo.size() / 2 * 2);
    advanceVoices([frames](MixVoice& voice) { return voice.mixInto(frames); });
    _limiter.process(frames);
}

void SoundMixer::skip(std::size_t frames) {
    _heard = false;
    advanceVoices([frames](MixVoice& voice) { return voice.skip(frames); });
}

void SoundMixer::advanceVoices(const std::function<bool(MixVoice&)>& step) {
    // Runs before the step, so an unclaimed follow-on begins its fade in this very block.
    closeFollowOnWindow();
    for (const auto& voice : _voices) {
        if (!step(*voice)) {
            continue;
        }
        auto channel = voice->channel.lock();
        // The queue holds the channel strongly, so its notice survives a caller that lets go of it
        // before `poll`. A channel with an end already pending is not queued again.
        if (channel && channel->live() && !channel->_endPending) {
            channel->markEnded();
            _endedSinceLastPoll.push_back(std::move(channel));
        }
    }
    std::erase_if(_voices, [](const auto& voice) { return voice->state() == MixVoice::State::finished; });
}

void SoundMixer::closeFollowOnWindow() {
    // A follow-on not taken over by the frame after its notice is not wanted.
    for (const auto& voice : _voices) {
        if (voice->state() == MixVoice::State::followOn && voice->noticeDelivered) {
            voice->fadeOut();
        }
    }
}

void SoundMixer::poll() {
    decodeAhead();
    // The queue is emptied before delivery, so an end that is queued while a notice runs waits for
    // the next `poll` and leaves this loop's list unchanged.
    const std::vector<std::shared_ptr<SoundChannel>> ended = std::exchange(_endedSinceLastPoll, {});
    for (const auto& channel : ended) {
        channel->deliverEnd();
    }
}

void SoundMixer::decodeAhead() {
    if (!_heard) {
        return;
    }
    // One budget of 22050 frames serves the voices in list order, so an older one can use it up
    // and leave later ones waiting for the next `poll`.
    std::int64_t budget = kDecodeBudgetFrames;
    for (const auto& voice : _voices) {
        if (budget <= 0) {
            return;
        }
        if (voice->state() != MixVoice::State::finished) {
            budget -= voice->decodeAhead(kDecodeLeadFrames, budget);
        }
    }
}

std::vector<std::string> SoundMixer::playingSymbols() const {
    std::vector<std::string> symbols;
    for (const auto& voice : _voices) {
        if (audible(*voice)) {
            symbols.push_back(voice->symbol());
        }
    }
    return symbols;
}

}  // namespace platform
