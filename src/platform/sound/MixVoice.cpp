#include "platform/sound/MixVoice.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/sound/DecodedSound.h"
#include "platform/sound/SoundMixer.h"

namespace platform {

namespace {
/// Gain changes are spread over this long, which is too short to hear as a fade and long enough not to
/// click.
constexpr double kRampMs = 5.0;
constexpr double kGainStepPerFrame = 1000.0 / (kRampMs * SoundMixer::kSampleRate);
constexpr double kMsPerSecond = 1000.0;
constexpr float kSampleScale = 1.0F / 32768.0F;

void targetGains(const SoundTransform& transform, double (&gains)[2]) {
    const double pan = std::clamp(transform.pan, -1.0, 1.0);
    gains[0] = transform.volume * (pan > 0.0 ? 1.0 - pan : 1.0);
    gains[1] = transform.volume * (pan < 0.0 ? 1.0 + pan : 1.0);
}

double towards(double now, double target) {
    return now + std::clamp(target - now, -kGainStepPerFrame, kGainStepPerFrame);
}
}  // namespace

MixVoice::MixVoice(std::string symbol, std::shared_ptr<DecodedSound> sound, double startFrame,
                   const SoundTransform& transform, bool followOnExpected)
    : _symbol(std::move(symbol)),
      _reader(std::move(sound)),
      _cursor(std::max(0.0, std::floor(startFrame))),
      _increment(static_cast<double>(_reader.sound().sampleRate()) / SoundMixer::kSampleRate),
      _followOnExpected(followOnExpected) {
    targetGains(transform, _target);
    const bool startsInside = _cursor > 0.0;
    _gain[0] = startsInside ? 0.0 : _target[0];
    _gain[1] = startsInside ? 0.0 : _target[1];
}

double MixVoice::positionMs() const {
    const double frame = std::min(_cursor, static_cast<double>(sound().totalFrames()));
    return frame * kMsPerSecond / sound().sampleRate();
}

std::int64_t MixVoice::decodeAhead(std::int64_t leadFrames, std::int64_t budgetFrames) {
    const auto at = static_cast<std::int64_t>(_cursor);
    return _reader.decodeAhead(at, at + leadFrames, budgetFrames);
}

void MixVoice::setTransform(const SoundTransform& transform) {
    if (_state != State::fading && _state != State::finished) {
        targetGains(transform, _target);
    }
}

void MixVoice::fadeOut() {
    if (_state != State::finished) {
        _state = State::fading;
        _target[0] = 0.0;
        _target[1] = 0.0;
    }
}

void MixVoice::adopt(const SoundTransform& transform, bool followOnExpected) {
    _state = State::playing;
    _followOnExpected = followOnExpected;
    noticeDelivered = false;
    targetGains(transform, _target);
}

bool MixVoice::mixInto(std::span<float> out) {
    const std::size_t frames = out.size() / 2;
    // A pass that starts at or past the end is over before it makes a sound.
    bool endPassed = passEndIfReached();
    if (mixSteady(out)) {
        return endPassed;
    }
    for (std::size_t f = 0; f < frames && _state != State::finished; ++f) {
        const auto index = static_cast<std::int64_t>(_cursor);
        if (!_reader.holds(index, index + 2)) {
            // Playback caught up with decoding: decode what this block needs and no more.
            const double needed = _cursor + static_cast<double>(frames - f) * _increment + 2.0;
            _reader.prepare(index, static_cast<std::int64_t>(needed));
        }
        const double fraction = _cursor - static_cast<double>(index);
        for (int side = 0; side < 2; ++side) {
            double value = sampleAt(index, side);
            if (fraction > 0.0) {
                value += fraction * (sampleAt(index + 1, side) - value);
            }
            _gain[side] = towards(_gain[side], _target[side]);
            out[2 * f + static_cast<std::size_t>(side)] += static_cast<float>(value * _gain[side]);
        }
        _cursor += _increment;
        if (_state == State::fading && _gain[0] == 0.0 && _gain[1] == 0.0) {
            _state = State::finished;
        }
        endPassed = passEndIfReached() || endPassed;
    }
    return endPassed;
}

bool MixVoice::skip(std::size_t frames) {
    bool endPassed = passEndIfReached();
    const bool steady = (_state == State::playing || _state == State::followOn) && _increment == 1.0 &&
                        _gain[0] == _target[0] && _gain[1] == _target[1];
    const double last = _cursor + static_cast<double>(frames) + 2.0;
    if (steady && last <= static_cast<double>(sound().totalFrames())) {
        _cursor += static_cast<double>(frames);
        return endPassed;
    }
    for (std::size_t f = 0; f < frames && _state != State::finished;) {
        if (const std::size_t run = evenSteps(frames - f); run > 0) {
            _cursor += static_cast<double>(run) * (_cursor + _increment - _cursor);
            f += run;
            continue;
        }
        for (int side = 0; side < 2; ++side) {
            _gain[side] = towards(_gain[side], _target[side]);
        }
        _cursor += _increment;
        if (_state == State::fading && _gain[0] == 0.0 && _gain[1] == 0.0) {
            _state = State::finished;
        }
        endPassed = passEndIfReached() || endPassed;
        ++f;
    }
    return endPassed;
}

std::size_t MixVoice::evenSteps(std::size_t most) const {
    const bool still = (_state == State::playing || _state == State::followOn) && _gain[0] == _target[0] &&
                       _gain[1] == _target[1];
    if (!still || _cursor <= 0.0) {
        return 0;
    }
    // Adding the increment to a cursor rounds it to the cursor's grid, the spacing of doubles between two
    // powers of two. While the sums stay below the next power, each rounds the same way and adds the same
    // step, unless the increment falls exactly halfway between two grid points (then ties to even alternate).
    int exponent = 0;
    std::frexp(_cursor, &exponent);
    const double grid = std::ldexp(1.0, exponent - std::numeric_limits<double>::digits);
    const double inGrid = _increment / grid;
    if (inGrid - std::floor(inGrid) == 0.5) {
        return 0;
    }
    const double step = _cursor + _increment - _cursor;
    // Short of the next power of two and of the sound's end, with a step to spare for the rounding of
    // this reckoning; the end is met one frame at a time.
    const double bound = std::min(std::ldexp(1.0, exponent), static_cast<double>(sound().totalFrames()));
    const double room = std::floor((bound - _cursor - _increment) / step) - 1.0;
    if (room < 1.0) {
        return 0;
    }
    return room >= static_cast<double>(most) ? most : static_cast<std::size_t>(room);
}

bool MixVoice::mixSteady(std::span<float> out) {
    const auto frames = static_cast<std::int64_t>(out.size() / 2);
    const bool steady = (_state == State::playing || _state == State::followOn) && _increment == 1.0;
    // The block ends short of the last frame, so that nothing else happens in it; it decodes what it
    // needs first, as much as the sample-by-sample way would.
    const auto at = static_cast<std::int64_t>(_cursor);
    const std::int64_t needed = at + frames + 2;
    if (!steady || needed > sound().totalFrames()) {
        return false;
    }
    if (!_reader.holds(at, needed)) {
        _reader.prepare(at, needed);
    }
    // Null when the block is not decoded in one piece (it spans the end of a streamed sound's start).
    const std::int16_t* from = _reader.run(at, frames);
    if (from == nullptr || !_reader.holds(at, needed)) {
        return false;
    }
    std::size_t i = 0;
    // A gain change ramps, sample by sample, for its first few milliseconds.
    for (; i < out.size() && (_gain[0] != _target[0] || _gain[1] != _target[1]); ++i) {
        const double value = static_cast<float>(from[i]) * kSampleScale;
        _gain[i % 2] = towards(_gain[i % 2], _target[i % 2]);
        out[i] += static_cast<float>(value * _gain[i % 2]);
    }
    if (i % 2 == 1 && i < out.size()) {
        out[i] += static_cast<float>(static_cast<float>(from[i]) * kSampleScale * _gain[1]);
        ++i;
    }
    const double left = _gain[0];
    const double right = _gain[1];
    for (; i + 1 < out.size(); i += 2) {
        const double leftValue = static_cast<float>(from[i]) * kSampleScale;
        const double rightValue = static_cast<float>(from[i + 1]) * kSampleScale;
        out[i] += static_cast<float>(leftValue * left);
        out[i + 1] += static_cast<float>(rightValue * right);
    }
    _cursor += static_cast<double>(frames);
    return true;
}

bool MixVoice::passEndIfReached() {
    const auto total = static_cast<double>(sound().totalFrames());
    if (_cursor < total || _state == State::finished) {
        return false;
    }
    const bool runsOn =
        total > 0.0 && _state != State::fading && (_state == State::followOn || _followOnExpected);
    if (runsOn) {
        _state = State::followOn;
        _cursor -= total;
    } else {
        _state = State::finished;
    }
    return true;
}

float MixVoice::sampleAt(std::int64_t frame, int side) const {
    const auto total = sound().totalFrames();
    if (frame >= total) {
        // Between the last frame and the first of a pass that runs on.
        if (_state != State::followOn && !_followOnExpected) {
            return 0.0F;
        }
        frame -= total;
    }
    return static_cast<float>(_reader.sample(frame, side)) * kSampleScale;
}

}  // namespace platform
