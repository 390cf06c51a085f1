/*
 * Reads pictures into RGBA surfaces, halves them as asked, and puts them on a shared atlas page or
 * into a texture of their own. A surface has one owner at a time: the helpers free the one they
 * are given when they replace it, and `SdlTexture` takes over the finished one. A texture that can
 * reload its picture frees the pixels once they are uploaded; any other keeps them, as
 * `silhouette` may need them later.
 */
#include "host/sdl/SdlTexture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace host {

namespace {
constexpr int kChannels = 4;

// Takes over the surface: it comes back as it is or is freed after conversion, even if that fails
// and gives null. The code below relies on this format's byte order, with alpha as the fourth
// byte.
SDL_Surface* toRgba(SDL_Surface* surface) {
    if (surface == nullptr) {
        return nullptr;
    }
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) {
        return surface;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

/// Half the size each way; odd edges fold into the last texel.
SDL_Surface* halve(SDL_Surface* source) {
    // A side of one texel stays one, and the clamps below then read it twice, so a 1 by 8 strip
    // becomes 1 by 4.
    const int width = std::max(source->w / 2, 1);
    const int height = std::max(source->h / 2, 1);
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // Without memory for the half, the caller keeps the larger surface, which is still valid.
    if (half == nullptr) {
        return source;
    }
    for (int y = 0; y < height; ++y) {
        auto* out = static_cast<std::uint8_t*>(half->pixels) + y * half->pitch;
        for (int x = 0; x < width; ++x) {
            // Colours are weighted by alpha so that clear texels do not darken the edges: one
            // texel of red 200 at alpha 255 beside three clear ones gives 51000 / 255 = 200, with
            // alpha 255 / 4 = 63. A plain mean would give red 50.
            unsigned sum[kChannels] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy) {
                const int sy = std::min(y * 2 + dy, source->h - 1);
                const auto* row = static_cast<const std::uint8_t*>(source->pixels) + sy * source->pitch;
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = std::min(x * 2 + dx, source->w - 1);
                    const std::uint8_t* texel = row + sx * kChannels;
                    const unsigned alpha = texel[3];
                    for (int c = 0; c < 3; ++c) {
                        sum[c] += texel[c] * alpha;
                    }
                    sum[3] += alpha;
                }
            }
            std::uint8_t* texel = out + x * kChannels;
            for (int c = 0; c < 3; ++c) {
                // Four clear texels have no weight to divide by, so their colour becomes black.
                texel[c] = static_cast<std::uint8_t>(sum[3] == 0 ? 0 : sum[c] / sum[3]);
            }
            texel[3] = static_cast<std::uint8_t>(sum[3] / 4);
        }
    }
    SDL_FreeSurface(source);
    return half;
}

bool allOpaque(const SDL_Surface& rgba) {
    constexpr std::uint8_t kOpaque = 0xFF;
    for (int y = 0; y < rgba.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba.pixels) + y * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x) {
            if (row[x * kChannels + 3] != kOpaque) {
                return false;
            }
        }
    }
    return true;
}

// Counts from 1 and is atomic, so textures made on different threads still get different numbers.
// Unlike an address, a number is not used again after its texture is gone.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> made{0};
    return ++made;
}

SDL_Surface* readPicture(const std::string& path) {
    SDL_Surface* surface = toRgba(IMG_Load(path.c_str()));
    if (surface == nullptr) {
        std::fprintf(stderr, "velmorra: cannot read picture %s: %s\n", path.c_str(), IMG_GetError());
    }
    return surface;
}
}  // namespace

// Tries the half size copy, then the full picture, then the pixels in memory. For a picture 256
// wide and two halvings, the copy starts at 128 and is halved once; if it cannot be read, the full
// picture is halved twice, and both end at 64.
SDL_Surface* loadSurface(const platform::ImageSource& source, int halvings) {
    SDL_Surface* surface = nullptr;
    if (halvings > 0 && !source.halfPath.empty() && (surface = readPicture(source.halfPath)) != nullptr) {
        // The copy baked at half the size holds what the first halving would give.
        --halvings;
    } else if (!source.path.empty()) {
        surface = readPicture(source.path);
    } else {
        const auto bytes = static_cast<std::size_t>(source.width) * source.height * kChannels;
        // Pixels in memory must fill every row: 3 by 2 texels need at least 24 bytes.
        if (source.width <= 0 || source.height <= 0 || source.rgba.size() < bytes) {
            return nullptr;
        }
        surface = SDL_CreateRGBSurfaceWithFormat(0, source.width, source.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface == nullptr) {
            return nullptr;
        }
        for (int y = 0; y < source.height; ++y) {
            // The source rows are packed, but the surface's may be padded to its pitch, so they
            // are copied one at a time.
            std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                        source.rgba.data() + static_cast<std::size_t>(y) * source.width * kChannels,
                        static_cast<std::size_t>(source.width) * kChannels);
        }
    }
    if (surface == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < halvings && (surface->w > 1 || surface->h > 1); ++i) {
        surface = halve(surface);
    }
    return surface;
}

// The surface must not be null: its size and opacity are read here, before the body may free it.
SdlTexture::SdlTexture(SDL_Renderer* renderer, SDL_Surface* surface, Reload reload,
                       std::shared_ptr<TextureAtlas> atlas)
    : _renderer(renderer),
      _surface(surface),
      _reload(std::move(reload)),
      _atlas(std::move(atlas)),
      _width(surface->w),
      _height(surface->h),
      _opaque(allOpaque(*surface)),
      _serial(nextSerial()) {
    if (_atlas) {
        _place = _atlas->place(*surface);
    }
    // Only a picture the atlas did not place gets a texture of its own.
    if (!_place) {
        _texture = SDL_CreateTextureFromSurface(renderer, surface);
    }
    if (_texture != nullptr) {
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    }
    if (_reload) {
        SDL_FreeSurface(_surface);
        _surface = nullptr;
    }
}

SdlTexture::~SdlTexture() {
    if (_silhouette != nullptr) {
        SDL_DestroyTexture(_silhouette);
    }
    if (_texture != nullptr) {
        SDL_DestroyTexture(_texture);
    }
    // Gives the spot back to the atlas, which the shared pointer keeps alive until then.
    if (_place) {
        _atlas->release(*_place);
    }
    SDL_FreeSurface(_surface);
}

SDL_FPoint SdlTexture::onTexture(float u, float v, bool nearest) const {
    if (!_place) {
        return {u, v};
    }
    // A picture drawn half a pixel off its texels puts pixel centres on the line between two texels, and
    // the nearest one is then a matter of rounding. A page's larger coordinates round differently from a
    // texture of the picture's own, and would pick now one side, now the other, ragging the edges of
    // text; nudged this far towards the origin, the picks fall as they do on a texture of its own.
    constexpr float kNearestNudgeTexels = -1.0F / 256.0F;
    const float nudge = nearest ? kNearestNudgeTexels : 0.0F;
    constexpr auto kSide = static_cast<float>(TextureAtlas::kPageSide);
    const AtlasSpot& spot = _place->spot;
    // Maps the picture's 0 to 1 onto its spot: at x 100 and 32 wide, u 0.5 falls on texel 116, or
    // just under it with the nudge, before the division by the page's side.
    return {(static_cast<float>(spot.x) + u * static_cast<float>(spot.width) + nudge) / kSide,
            (static_cast<float>(spot.y) + v * static_cast<float>(spot.height) + nudge) / kSide};
}

SDL_Texture* SdlTexture::silhouette() {
    if (_silhouette != nullptr) {
        return _silhouette;
    }
    // Made on first need and then kept. The held pixels are duplicated, not changed, and a picture
    // without them is read from its file again. After a failure the next call tries anew.
    SDL_Surface* white = _surface != nullptr ? SDL_DuplicateSurface(_surface) : _reload ? _reload() : nullptr;
    if (white == nullptr) {
        return nullptr;
    }
    for (int y = 0; y < white->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(white->pixels) + y * white->pitch;
        for (int x = 0; x < white->w; ++x) {
            // Only the three colour bytes turn white; alpha stays, so the copy keeps the picture's
            // shape.
            std::memset(row + x * kChannels, 0xFF, 3);
        }
    }
    _silhouette = SDL_CreateTextureFromSurface(_renderer, white);
    SDL_FreeSurface(white);
    if (_silhouette != nullptr) {
        SDL_SetTextureBlendMode(_silhouette, SDL_BLENDMODE_ADD);
    }
    return _silhouette;
}

}  // namespace host
