/*
 * Packs small pictures into shared page textures, and frees pages again as pictures leave. place()
 * tries the pages in order, adds one only when none has room, and uploads a bordered copy. It
 * hands back the inner spot without the border, so release() widens that spot again before telling
 * the page's packer. The packer's count of held spots, white block included, then decides which
 * pages trimSpares() may free.
 */
#include "host/sdl/TextureAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace host {

namespace {

constexpr int kChannels = 4;

/// The picture with its edge texels repeated `border` texels outwards on every side.
SDL_Surface* bordered(const SDL_Surface& rgba, int border) {
    const int width = rgba.w + 2 * border;
    const int height = rgba.h + 2 * border;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (out == nullptr) {
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        // Clamping repeats the first and last rows: with border 1 and 3 source rows, output rows 0
        // to 4 read rows 0, 0, 1, 2, 2. The picture must have at least one texel each way, which
        // place() checks.
        const int sourceY = std::clamp(y - border, 0, rgba.h - 1);
        const auto* from = static_cast<const std::uint8_t*>(rgba.pixels) + sourceY * rgba.pitch;
        auto* to = static_cast<std::uint8_t*>(out->pixels) + y * out->pitch;
        std::memcpy(to + border * kChannels, from, static_cast<std::size_t>(rgba.w) * kChannels);
        for (int x = 0; x < border; ++x) {
            std::memcpy(to + x * kChannels, from, kChannels);
            std::memcpy(to + (border + rgba.w + x) * kChannels, from + (rgba.w - 1) * kChannels, kChannels);
        }
    }
    return out;
}

}  // namespace

TextureAtlas::~TextureAtlas() {
    for (const Page& page : _pages) {
        SDL_DestroyTexture(page.texture);
    }
}

TextureAtlas::Page* TextureAtlas::addPage() {
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Page page{texture, AtlasPacker(kPageSide)};
    // The white block goes in before any picture, since whiteCoordinate() uses one fixed position,
    // 2 / 512, for every page. It is never released, so a page's held count stays at least 1.
    const std::optional<AtlasSpot> white = page.packer.place(kWhiteSide, kWhiteSide);
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(kWhiteSide) * kWhiteSide * kChannels, 0xFF);
    const SDL_Rect area{white->x, white->y, kWhiteSide, kWhiteSide};
    SDL_UpdateTexture(texture, &area, texels.data(), kWhiteSide * kChannels);
    _pages.push_back(std::move(page));
    return &_pages.back();
}

std::optional<AtlasPlace> TextureAtlas::place(const SDL_Surface& rgba) {
    if (rgba.w <= 0 || rgba.h <= 0 || rgba.w > kMostWidth || rgba.h > kMostHeight) {
        return std::nullopt;
    }
    // The packer reserves the border too: a 256 by 128 picture takes 258 by 130 texels.
    const int width = rgba.w + 2 * kBorder;
    const int height = rgba.h + 2 * kBorder;
    Page* page = nullptr;
    std::optional<AtlasSpot> outer;
    for (Page& candidate : _pages) {
        if ((outer = candidate.packer.place(width, height))) {
            page = &candidate;
            break;
        }
    }
    if (page == nullptr) {
        page = addPage();
        if (page == nullptr || !(outer = page->packer.place(width, height))) {
            return std::nullopt;
        }
    }
    SDL_Surface* copy = bordered(rgba, kBorder);
    if (copy == nullptr) {
        // Without this the reserved spot would stay taken with no picture to release it.
        page->packer.release(*outer);
        return std::nullopt;
    }
    const SDL_Rect area{outer->x, outer->y, width, height};
    SDL_UpdateTexture(page->texture, &area, copy->pixels, copy->pitch);
    SDL_FreeSurface(copy);
    return AtlasPlace{page->texture, {outer->x + kBorder, outer->y + kBorder, rgba.w, rgba.h}};
}

void TextureAtlas::release(const AtlasPlace& place) {
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        if (_pages[i].texture != place.page) {
            continue;
        }
        const AtlasSpot& inner = place.spot;
        // Must undo exactly the rectangle place() reserved: an inner spot at (5, 1) gives back the
        // one at (4, 0).
        _pages[i].packer.release(
            {inner.x - kBorder, inner.y - kBorder, inner.width + 2 * kBorder, inner.height + 2 * kBorder});
        // This may destroy the page just released from, so the place must not be drawn from
        // afterwards.
        trimSpares();
        return;
    }
}

bool TextureAtlas::holds(const SDL_Texture* texture) const {
    return std::any_of(_pages.begin(), _pages.end(),
                       [&](const Page& page) { return page.texture == texture; });
}

bool TextureAtlas::empty(std::size_t index) const {
    // Only the white block is left.
    return _pages[index].packer.held() == 1;
}

void TextureAtlas::trimSpares() {
    auto spares =
        std::count_if(_pages.begin(), _pages.end(), [](const Page& page) { return page.packer.held() == 1; });
    // Going from the back, an erase moves only pages already visited. With pages 0, 2 and 3 empty,
    // 3 and 2 go and 0 stays as the one spare.
    for (std::size_t i = _pages.size() - 1; i > 0 && spares > 1; --i) {
        if (empty(i)) {
            freePage(i);
            --spares;
        }
    }
}

void TextureAtlas::freePage(std::size_t index) {
    SDL_DestroyTexture(_pages[index].texture);
    _pages.erase(_pages.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace host
