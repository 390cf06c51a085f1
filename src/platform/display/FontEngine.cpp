/*
 * Chooses the engine that text is measured and drawn with: one installed in the current run wins,
 * otherwise a shared fixed-metrics fallback serves. The fallback scales a count of code points by
 * the pixel size, and its images take their dimensions from those same measurements, so layout and
 * picture agree.
 */
#include "platform/display/FontEngine.h"

#include <cmath>

#include "platform/core/Run.h"

namespace platform {

namespace {

/// The font engine a host installed for the run.
struct InstalledFontEngine {
    std::shared_ptr<const FontEngine> engine;
};

// Skips bytes whose top two bits are 10, which continue a UTF-8 sequence, so a two-byte "é" counts
// once.
std::size_t codePoints(std::string_view text) {
    constexpr unsigned char kContinuationMask = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & kContinuationMask) != kContinuation) {
            ++count;
        }
    }
    return count;
}

}  // namespace

const FontEngine& FontEngine::current() {
    static const FixedFontEngine fallback;
    if (Run::exists()) {
        if (const auto* installed = Run::current().find<InstalledFontEngine>();
            installed && installed->engine) {
            return *installed->engine;
        }
    }
    return fallback;
}

void FontEngine::install(std::shared_ptr<const FontEngine> engine) {
    // Installing null brings the fallback back, since current() checks the pointer.
    Run::current().single<InstalledFontEngine>().engine = std::move(engine);
}

double FixedFontEngine::measure(const Font& /*font*/, int pixelSize, std::string_view text) const {
    return kAdvance * pixelSize * static_cast<double>(codePoints(text));
}

double FixedFontEngine::lineHeight(const Font& /*font*/, int pixelSize) const {
    return kLineHeight * pixelSize;
}

TextImage FixedFontEngine::rasterize(const Font& font, int pixelSize, std::string_view text) const {
    constexpr std::size_t kChannels = 4;
    constexpr std::uint8_t kOpaque = 255;
    TextImage image;
    // Rounded up so a fractional size still fits: three characters at size 15 measure 22.5 by
    // 18.75 and get 23 by 19 pixels.
    image.width = static_cast<int>(std::ceil(measure(font, pixelSize, text)));
    image.height = static_cast<int>(std::ceil(lineHeight(font, pixelSize)));
    image.rgba.assign(
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * kChannels, kOpaque);
    return image;
}

}  // namespace platform
