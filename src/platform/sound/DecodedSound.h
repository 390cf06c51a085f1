#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class OggStream;

/// One sound's samples: stereo, 16-bit, at the rate of its file. A sound is decoded in pieces, so that a
/// long piece of music never holds up a frame: the first part on opening, the rest as playback asks for
/// it or as `decodeAhead` is given time. Once whole, the file is closed and the samples stay for the run.
class DecodedSound {
  public:
    /// Opens an Ogg Vorbis file and decodes its first `initialFrames`; null when the file is missing or
    /// is no Ogg Vorbis stream.
    static std::shared_ptr<DecodedSound> open(const std::string& path, std::int64_t initialFrames);
    /// A sound made of samples already in memory (interleaved stereo), for tests and generated tones.
    static std::shared_ptr<DecodedSound> fromSamples(std::vector<std::int16_t> interleavedStereo,
                                                     int sampleRate);

    ~DecodedSound();
    DecodedSound(const DecodedSound&) = delete;
    DecodedSound& operator=(const DecodedSound&) = delete;

    /// Frames per second of the file.
    int sampleRate() const { return _sampleRate; }
    /// The sound's length in frames (one frame is a left and a right sample).
    std::int64_t totalFrames() const { return _totalFrames; }
    double durationMs() const;
    /// Frames decoded so far, from the start.
    std::int64_t decodedFrames() const { return static_cast<std::int64_t>(_samples.size() / 2); }
    bool complete() const { return decodedFrames() >= _totalFrames; }

    /// Decodes until at least `frames` frames (or the whole sound) are there.
    void decodeUntil(std::int64_t frames);
    /// Decodes at most `budgetFrames` more frames; gives how many it decoded.
    std::int64_t decodeAhead(std::int64_t budgetFrames);

    /// Interleaved stereo samples decoded so far.
    const std::vector<std::int16_t>& samples() const { return _samples; }

    /// Lets only the factories above make a sound, while `std::make_shared` can still reach the constructor.
    class Key {
        friend class DecodedSound;
        Key() = default;
    };
    explicit DecodedSound(Key);

  private:
    void finish();

    int _sampleRate = 0;
    std::int64_t _totalFrames = 0;
    std::vector<std::int16_t> _samples;
    std::unique_ptr<OggStream> _stream;  // open while frames remain to be decoded
};

}  // namespace platform
