#include "platform/sound/OggStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace platform {

namespace {
constexpr int kBytesPerSample = 2;
constexpr int kHostBigEndian = std::endian::native == std::endian::big ? 1 : 0;
constexpr int kSigned = 1;
constexpr std::size_t kReadBytes = 16384;
constexpr int kHoleRetries = 8;

// The Ogg page header: the capture pattern, a version, the flags, then the segment count at byte 26,
// followed by one length byte for each segment.
constexpr std::string_view kCapturePattern = "OggS";
constexpr std::size_t kFlagsAt = 5;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::size_t kHeaderBytes = 27;
constexpr unsigned char kLastPageFlag = 0x04;
/// The largest page: its header, 255 segment lengths and 255 segments of 255 bytes.
constexpr std::size_t kLargestPageBytes = kHeaderBytes + 255 + 255 * 255;

/// Whether the page that starts at `at` of `tail` is whole, ends `tail` and is the stream's last.
bool isLastPageAt(const std::string& tail, std::size_t at) {
    if (at + kHeaderBytes > tail.size()) {
        return false;
    }
    const auto segments = static_cast<unsigned char>(tail[at + kSegmentCountAt]);
    const std::size_t table = at + kHeaderBytes;
    if (table + segments > tail.size()) {
        return false;
    }
    std::size_t end = table + segments;
    for (std::size_t i = 0; i < segments; ++i) {
        end += static_cast<unsigned char>(tail[table + i]);
    }
    const auto flags = static_cast<unsigned char>(tail[at + kFlagsAt]);
    return end == tail.size() && (flags & kLastPageFlag) != 0;
}

/// Whether the file stops before the page that ends its stream: a copy or a download cut off.
/// Decoding such a file gives no error, only a sound that ends early.
bool isCutShort(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    if (!in || size <= 0) {
        return true;
    }
    const auto tailBytes = std::min<std::streamoff>(size, static_cast<std::streamoff>(kLargestPageBytes));
    std::string tail(static_cast<std::size_t>(tailBytes), '\0');
    in.seekg(size - tailBytes);
    in.read(tail.data(), tailBytes);
    // Audio bytes may happen to spell the capture pattern, so every candidate counts.
    for (std::size_t at = tail.rfind(kCapturePattern); at != std::string::npos;
         at = at == 0 ? std::string::npos : tail.rfind(kCapturePattern, at - 1)) {
        if (isLastPageAt(tail, at)) {
            return false;
        }
    }
    return true;
}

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

std::unique_ptr<OggStream> OggStream::open(const std::string& path, std::string* why) {
    const auto refuse = [why](const char* reason) {
        if (why != nullptr) {
            *why = reason;
        }
        return nullptr;
    };
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        return refuse("there is no such file");
    }
    auto file = std::make_unique<File>();
    // ov_fopen takes the FILE over and closes it with ov_clear.
    if (ov_fopen(path.c_str(), &file->vorbis) != 0) {
        return refuse("it is no Ogg Vorbis file");
    }
    file->opened = true;
    const vorbis_info* info = ov_info(&file->vorbis, -1);
    const ogg_int64_t total = ov_pcm_total(&file->vorbis, -1);
    if (info == nullptr || info->channels < 1 || info->rate <= 0 || total < 0) {
        return refuse("it is no Ogg Vorbis file");
    }
    if (isCutShort(path)) {
        return refuse("it is cut short, ending before its last page");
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
