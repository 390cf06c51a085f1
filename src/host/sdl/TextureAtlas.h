#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/sdl/AtlasPacker.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace host {

/// Where a picture lies in an atlas: its page and its texels there.
struct AtlasPlace {
    SDL_Texture* page = nullptr;
    AtlasSpot spot;
};

/// Small pictures share a few large textures, so that a run of them is drawn by one call. Each picture
/// is kept with a border of its own edge texels, so that filtering at its edge reads what a texture of
/// its own would give there; each page also holds a block of white texels for solid colour, so that
/// solid shapes join the run too. One page left holding nothing is kept for the pictures to come, so
/// that scenery passing by does not make and free a page over and over; any other is given back.
class TextureAtlas {
  public:
    explicit TextureAtlas(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    /// Copies an RGBA surface into a page; nothing when it is too large for one or no page can be made.
    std::optional<AtlasPlace> place(const SDL_Surface& rgba);
    void release(const AtlasPlace& place);
    /// The middle of a page's white block, as a texture coordinate (the same on every page).
    static float whiteCoordinate() { return static_cast<float>(kWhiteMiddle) / kPageSide; }
    /// Whether the texture is one of this atlas's pages.
    bool holds(const SDL_Texture* texture) const;
    std::size_t pages() const { return _pages.size(); }

    /// A page's side in texels: small enough for any device's textures.
    static constexpr int kPageSide = 512;
    /// The largest picture a page takes, each way, in texels; larger ones have textures of their own.
    static constexpr int kMostWidth = 256;
    static constexpr int kMostHeight = 128;
    /// The border kept around each picture, in texels.
    static constexpr int kBorder = 1;

  private:
    struct Page {
        SDL_Texture* texture;
        AtlasPacker packer;
    };
    /// The white block's side and the texel its middle falls on, in texels.
    static constexpr int kWhiteSide = 4;
    static constexpr int kWhiteMiddle = kWhiteSide / 2;

    Page* addPage();
    bool empty(std::size_t index) const;
    /// Frees empty pages but one, the first page last.
    void trimSpares();
    void freePage(std::size_t index);

    SDL_Renderer* _renderer;
    std::vector<Page> _pages;
};

}  // namespace host
