/*
 * Serves one pass's frames from two stores: the start of the sound that is shared decoded, and a
 * private window filled from the reader's own stream. `decodeAhead` places, trims and fills the
 * window, while `holds`, `run` and `sample` just read what is there. The stream's next frame must
 * stay the one at `windowEnd()`, which is why a jump clears the window and seeks.
 */
#include "platform/sound/SoundReader.h"

#include <algorithm>

#include "platform/sound/DecodedSound.h"
#include "platform/sound/OggStream.h"

namespace platform {

namespace {
constexpr std::int64_t kSides = 2;
}

SoundReader::SoundReader(std::shared_ptr<DecodedSound> sound) : _sound(std::move(sound)) {}

SoundReader::~SoundReader() = default;

bool SoundReader::holds(std::int64_t from, std::int64_t to) const {
    // Everything before the end of the shared start is held; the window may carry on from there.
    std::int64_t reach = std::max(from, _sound->decodedFrames());
    // With 1000 shared frames and a window of 1000 to 1500, a request for 200 to 1400 reaches 1500
    // and is held. Were the window to start at 1200, the reach would stop at 1000.
    if (reach >= _windowStart && reach < windowEnd()) {
        reach = windowEnd();
    }
    return reach >= std::min(to, _sound->totalFrames());
}

std::int64_t SoundReader::decodeAhead(std::int64_t from, std::int64_t to, std::int64_t budgetFrames) {
    to = std::min(to, _sound->totalFrames());
    if (from >= to) {
        return 0;
    }
    // A sound that is not streamed grows its shared frames instead, so other passes gain from the
    // work and no window is needed.
    if (!_sound->streamed()) {
        const std::int64_t missing = to - _sound->decodedFrames();
        return missing > 0 ? _sound->decodeAhead(std::min(missing, budgetFrames)) : 0;
    }
    if (to <= _sound->decodedFrames()) {
        return 0;
    }
    // The window begins where the shared start ends, or where playback is when it is past that.
    const std::int64_t start = std::max(from, _sound->decodedFrames());
    // A start exactly at the window's end needs no seek, as the stream carries on from there.
    if (!_placed || start < _windowStart || start > windowEnd()) {
        restartAt(start);
    } else if (start - _windowStart > kKeptBehindFrames) {
        dropBefore(start);
    }
    std::int64_t decoded = 0;
    while (!_streamEnded && windowEnd() < to && decoded < budgetFrames) {
        const std::int64_t got = _stream->read(_window, std::min(to - windowEnd(), budgetFrames - decoded));
        // An empty read has to end the loop, which would otherwise never advance.
        _streamEnded = got == 0;
        decoded += got;
    }
    return decoded;
}

// A range that straddles both stores gives null even when `holds` is true; `sample` still reads it
// frame by frame. A pointer into the window lasts until the window next changes.
const std::int16_t* SoundReader::run(std::int64_t from, std::int64_t count) const {
    if (from < 0 || count < 0) {
        return nullptr;
    }
    if (from + count <= _sound->decodedFrames()) {
        return _sound->samples().data() + from * kSides;
    }
    if (from >= _windowStart && from + count <= windowEnd()) {
        return _window.data() + (from - _windowStart) * kSides;
    }
    return nullptr;
}

std::int16_t SoundReader::sample(std::int64_t frame, int side) const {
    if (frame < 0) {
        return 0;
    }
    if (frame < _sound->decodedFrames()) {
        return _sound->samples()[static_cast<std::size_t>(frame * kSides + side)];
    }
    if (frame >= _windowStart && frame < windowEnd()) {
        return _window[static_cast<std::size_t>((frame - _windowStart) * kSides + side)];
    }
    return 0;
}

void SoundReader::restartAt(std::int64_t frame) {
    _placed = true;
    _window.clear();
    _windowStart = frame;
    // A failed open is remembered, so later jumps do not try the file again.
    if (!_stream && !_unreadable) {
        _stream = OggStream::open(_sound->path());
        _unreadable = !_stream;
    }
    _streamEnded = !_stream || !_stream->seek(frame);
}

void SoundReader::dropBefore(std::int64_t frame) {
    const auto dropped = std::min(frame - _windowStart, windowFrames());
    _window.erase(_window.begin(), _window.begin() + static_cast<std::ptrdiff_t>(dropped * kSides));
    _windowStart += dropped;
}

}  // namespace platform
