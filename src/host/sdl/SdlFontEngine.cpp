/*
 * Measures and draws text with one font file, through SDL_ttf. Each call gets its font from
 * `open`, which caches one per pixel size, and the destructor closes them. Measuring and drawing
 * pass the text through the same glyph substitution, so a measured width belongs to the text that
 * is drawn.
 */
#include "host/sdl/SdlFontEngine.h"

#include "host/sdl/GlyphSubstitutes.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace host {

namespace {
constexpr int kMinPixelSize = 1;
constexpr int kChannels = 4;
}  // namespace

SdlFontEngine::SdlFontEngine(std::string fontPath) : _path(std::move(fontPath)) {}

SdlFontEngine::~SdlFontEngine() {
    for (auto& [size, font] : _fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
}

bool SdlFontEngine::ok() const {
    // Opening at one size shows whether the file can be read; that font then stays in the cache.
    return open(12) != nullptr;
}

TTF_Font* SdlFontEngine::open(int pixelSize) const {
    // Zero and negative sizes share the font of size 1.
    pixelSize = std::max(pixelSize, kMinPixelSize);
    auto found = _fonts.find(pixelSize);
    if (found != _fonts.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(_path.c_str(), pixelSize);
    // A failed open is cached as null too, so the file is not tried again for that size at each
    // call.
    _fonts[pixelSize] = font;
    return font;
}

double SdlFontEngine::measure(const platform::Font&, int pixelSize, std::string_view text) const {
    TTF_Font* font = open(pixelSize);
    if (font == nullptr || text.empty()) {
        return 0.0;
    }
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, withDrawableGlyphs(text).c_str(), &width, &height);
    return width;
}

double SdlFontEngine::lineHeight(const platform::Font&, int pixelSize) const {
    TTF_Font* font = open(pixelSize);
    // Without a font the pixel size stands in, so lines still have a height.
    return font == nullptr ? pixelSize : TTF_FontLineSkip(font);
}

platform::TextImage SdlFontEngine::rasterize(const platform::Font& font, int pixelSize,
                                             std::string_view text) const {
    platform::TextImage image;
    // Set before anything can fail: empty text or a failed drawing gives an image of zero width
    // that is still one line high.
    image.height = static_cast<int>(lineHeight(font, pixelSize));
    TTF_Font* ttf = open(pixelSize);
    if (ttf == nullptr || text.empty()) {
        return image;
    }
    SDL_Surface* drawn =
        TTF_RenderUTF8_Blended(ttf, withDrawableGlyphs(text).c_str(), SDL_Color{255, 255, 255, 255});
    if (drawn == nullptr) {
        return image;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (rgba == nullptr) {
        return image;
    }
    image.width = rgba->w;
    // The taller of the two, so no drawn row is cut off. With a line height of 20 and a drawing of
    // 18, the last two rows stay transparent from the zero fill.
    image.height = std::max(image.height, rgba->h);
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * kChannels, 0);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface's pitch may be wider than its pixels, while the
        // image's rows are packed.
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * image.width * kChannels,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(image.width) * kChannels);
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace host
