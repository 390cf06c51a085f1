#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace platform {

class DecodedSound;
class OggStream;

/// How one pass reads its sound's frames. Frames the sound holds decoded are read from it, shared with
/// every other pass; the rest of a streamed sound comes from a short window that the reader decodes
/// from its own stream of the file, slides along behind playback and moves by seeking when the pass
/// jumps (a loop back to the start, a pass that starts inside the sound).
class SoundReader {
  public:
    explicit SoundReader(std::shared_ptr<DecodedSound> sound);
    ~SoundReader();
    SoundReader(const SoundReader&) = delete;
    SoundReader& operator=(const SoundReader&) = delete;

    const DecodedSound& sound() const { return *_sound; }

    /// Whether every frame of [from, to) that lies in the sound can be read now.
    bool holds(std::int64_t from, std::int64_t to) const;
    /// Decodes what [from, to) lacks; playback is at `from`, so frames before it may be let go.
    void prepare(std::int64_t from, std::int64_t to) { decodeAhead(from, to, kUnbounded); }
    /// As `prepare`, decoding at most `budgetFrames`; gives how many frames it decoded.
    std::int64_t decodeAhead(std::int64_t from, std::int64_t to, std::int64_t budgetFrames);

    /// The interleaved samples of frames [from, from + count) in one piece, or null when they are not
    /// all held in one piece.
    const std::int16_t* run(std::int64_t from, std::int64_t count) const;
    /// One sample of a frame (side 0 left, 1 right); 0 for a frame not held.
    std::int16_t sample(std::int64_t frame, int side) const;

    /// Frames held in this reader's own window, beyond what the sound shares.
    std::int64_t windowFrames() const { return static_cast<std::int64_t>(_window.size() / 2); }

    /// Frames played past that the window keeps before it lets them go: letting go moves the rest of
    /// the window, so it is done now and then rather than every block.
    static constexpr std::int64_t kKeptBehindFrames = 44100;

  private:
    static constexpr std::int64_t kUnbounded = std::numeric_limits<std::int64_t>::max();

    std::int64_t windowEnd() const { return _windowStart + windowFrames(); }
    /// Starts the window afresh at `frame`, seeking the stream there.
    void restartAt(std::int64_t frame);
    void dropBefore(std::int64_t frame);

    std::shared_ptr<DecodedSound> _sound;
    std::unique_ptr<OggStream> _stream;
    std::int64_t _windowStart = 0;
    std::vector<std::int16_t> _window;  // interleaved stereo from `_windowStart`
    bool _placed = false;               // the window has a place in the sound
    bool _unreadable = false;           // the file would not open again
    bool _streamEnded = false;          // nothing more comes from the stream until the window moves
};

}  // namespace platform
