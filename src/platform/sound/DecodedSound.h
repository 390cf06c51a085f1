#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class OggStream;

/// One sound's samples: stereo, 16-bit, at the rate of its file. A sound is decoded in pieces, so that a
/// long piece of music never holds up a frame: the first part on opening, the rest as playback asks for
/// it or as `decodeAhead` is given time. Once whole, the file is closed and the samples stay for the run.
///
/// A long sound streams instead: only its start is decoded here, for a pass to begin and for a loop to
/// run on into without a seam; past it, each pass decodes from the file for itself (`SoundReader`), so
/// that no more than a few seconds of a tune are ever held decoded.
class DecodedSound {
  public:
    /// Opens an Ogg Vorbis file and decodes its first `initialFrames`; null when the file is missing, is
    /// no Ogg Vorbis stream or is cut short, and then `why`, when given, says which. A sound longer than
    /// `streamLongerThanMs` streams, holding its first `initialFrames` only.
    static std::shared_ptr<DecodedSound> open(const std::string& path, std::int64_t initialFrames,
                                              double streamLongerThanMs = kNeverStream,
                                              std::string* why = nullptr);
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
    /// Whether everything this sound holds is decoded: all of it, or of a streamed sound its start.
    bool complete() const { return decodedFrames() >= _keptFrames; }
    /// Whether the frames past `decodedFrames` are read from the file by each pass.
    bool streamed() const { return _keptFrames < _totalFrames; }
    /// The file, for the passes of a streamed sound to open.
    const std::string& path() const { return _path; }

    /// Decodes until at least `frames` frames (or all it holds) are there.
    void decodeUntil(std::int64_t frames);
    /// Decodes at most `budgetFrames` more frames; gives how many it decoded.
    std::int64_t decodeAhead(std::int64_t budgetFrames);

    /// Interleaved stereo samples decoded so far, from the start.
    const std::vector<std::int16_t>& samples() const { return _samples; }

    static constexpr double kNeverStream = std::numeric_limits<double>::infinity();

    /// Lets only the factories above make a sound, while `std::make_shared` can still reach the constructor.
    class Key {
        friend class DecodedSound;
        Key() = default;
    };
    explicit DecodedSound(Key);

  private:
    void finish();

    std::string _path;
    int _sampleRate = 0;
    std::int64_t _totalFrames = 0;
    std::int64_t _keptFrames = 0;  // the frames decoded here: all of them unless the sound streams
    std::vector<std::int16_t> _samples;
    std::unique_ptr<OggStream> _stream;  // open while frames remain to be decoded
};

}  // namespace platform
