#include "platform/sound/OggStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform {

namespace {
constexpr int kBytesPerSample = 2;
constexpr int kHostBigEndian = std::endian::native == std::endian::big ? 1 : 0;
constexpr int kSigned = 1;
constexpr std::size_t kReadBytes = 16384;
constexpr int kHoleRetries = 8;
}  // namespace

struct OggStream::File {
    OggVorbis_File vorbis{};
    bool opened = false;
    ~File() {
        if (opened) {
            ov_clear(&vorbis);
        }
    }
};

OggStream::OggStream(std::unique_ptr<File> file) : _file(std::move(file)), _buffer(kReadBytes) {}

OggStream::~OggStream() = default;

std::unique_ptr<OggStream> OggStream::open(const std::string& path) {
    auto file = std::make_unique<File>();
    // ov_fopen takes the FILE over and closes it with ov_clear.
    if (ov_fopen(path.c_str(), &file->vorbis) != 0) {
        return nullptr;
    }
    file->opened = true;
    const vorbis_info* info = ov_info(&file->vorbis, -1);
    const ogg_int64_t total = ov_pcm_total(&file->vorbis, -1);
    if (info == nullptr || info->channels < 1 || info->rate <= 0 || total < 0) {
        return nullptr;
    }
    auto stream = std::make_unique<OggStream>(std::move(file));
    stream->_sampleRate = static_cast<int>(info->rate);
    stream->_channels = info->channels;
    stream->_totalFrames = total;
    return stream;
}

std::int64_t OggStream::read(std::vector<std::int16_t>& out, std::int64_t maxFrames) {
    const std::int64_t frameBytes = static_cast<std::int64_t>(_channels) * kBytesPerSample;
    const std::int64_t wantBytes =
        std::min<std::int64_t>(maxFrames * frameBytes, static_cast<std::int64_t>(_buffer.size()));
    if (wantBytes < frameBytes) {
        return 0;
    }
    int section = 0;
    long got = OV_HOLE;
    // A hole is a gap in the data that decoding steps over; anything else negative is damage.
    for (int attempt = 0; got == OV_HOLE && attempt < kHoleRetries; ++attempt) {
        got = ov_read(&_file->vorbis, _buffer.data(), static_cast<int>(wantBytes), kHostBigEndian,
                      kBytesPerSample, kSigned, &section);
    }
    if (got <= 0) {
        return 0;
    }
    const std::int64_t frames = got / frameBytes;
    for (std::int64_t f = 0; f < frames; ++f) {
        std::int16_t sides[2];
        for (int side = 0; side < 2; ++side) {
            const int source = std::min(side, _channels - 1);
            std::memcpy(&sides[side], _buffer.data() + f * frameBytes + source * kBytesPerSample,
                        kBytesPerSample);
        }
        out.push_back(sides[0]);
        out.push_back(sides[1]);
    }
    return frames;
}

bool OggStream::seek(std::int64_t frame) {
    return frame >= 0 && frame <= _totalFrames && ov_pcm_seek(&_file->vorbis, frame) == 0;
}

}  // namespace platform
