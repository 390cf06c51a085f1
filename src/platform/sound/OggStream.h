#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// An open Ogg Vorbis file being read front to back into stereo 16-bit frames. Mono files are heard on
/// both sides; of files with more channels, the first two are kept.
class OggStream {
  public:
    /// Null when the file is missing, holds no Vorbis stream of known length or is cut short; then
    /// `why`, when given, says which.
    static std::unique_ptr<OggStream> open(const std::string& path, std::string* why = nullptr);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    int sampleRate() const { return _sampleRate; }
    std::int64_t totalFrames() const { return _totalFrames; }

    /// Appends up to `maxFrames` frames to `out` (interleaved stereo); gives how many, 0 at the end or on
    /// damage, after which the stream has nothing more to give.
    std::int64_t read(std::vector<std::int16_t>& out, std::int64_t maxFrames);
    /// Moves to `frame`, exactly: the next read gives that frame first, sample for sample as reading
    /// from the start would. False when the file cannot seek there.
    bool seek(std::int64_t frame);

    struct File;
    explicit OggStream(std::unique_ptr<File> file);

  private:
    std::unique_ptr<File> _file;
    int _sampleRate = 0;
    int _channels = 0;
    std::int64_t _totalFrames = 0;
    std::vector<char> _buffer;
};

}  // namespace platform
