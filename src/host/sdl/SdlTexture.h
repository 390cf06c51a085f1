#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "host/sdl/TextureAtlas.h"
#include "platform/display/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_FPoint;

namespace host {

/// A picture held by SDL's renderer, on an atlas page or in a texture of its own, with a white copy of
/// it made when a colour add first needs one.
class SdlTexture final : public platform::Texture, public std::enable_shared_from_this<SdlTexture> {
  public:
    /// Reads the picture's pixels again, for a white copy; null when they cannot be read.
    using Reload = std::function<SDL_Surface*()>;

    /// Takes the surface (RGBA, 8 bits a channel). With `reload` it is freed at once, since the pixels
    /// can be read again should a white copy be wanted, and the renderer holds them meanwhile; without
    /// it the surface is kept for as long as the white copy may be wanted. With `atlas` the picture goes
    /// on one of its pages when it fits.
    SdlTexture(SDL_Renderer* renderer, SDL_Surface* surface, Reload reload = {},
               std::shared_ptr<TextureAtlas> atlas = nullptr);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    bool ok() const { return texture() != nullptr; }
    int width() const override { return _width; }
    int height() const override { return _height; }
    /// The texture the picture is drawn from: its page, or its own.
    SDL_Texture* texture() const { return _place ? _place->page : _texture; }
    /// Where a point of the picture (0..1 each way) lies on `texture()`, for filtering by the nearest
    /// texel or not.
    SDL_FPoint onTexture(float u, float v, bool nearest) const;
    /// Whether every texel is fully opaque, so that drawing it unfaded needs no blending.
    bool opaque() const { return _opaque; }
    /// A number that no other picture of the run has.
    std::uint64_t serial() const { return _serial; }
    /// The picture's shape in white with its own alpha, for the additive pass, in a texture of its own.
    SDL_Texture* silhouette();

  private:
    SDL_Renderer* _renderer;
    SDL_Surface* _surface;
    Reload _reload;
    std::shared_ptr<TextureAtlas> _atlas;
    std::optional<AtlasPlace> _place;
    SDL_Texture* _texture = nullptr;
    SDL_Texture* _silhouette = nullptr;
    int _width = 0;
    int _height = 0;
    bool _opaque = false;
    std::uint64_t _serial;
};

/// Reads a picture's pixels as an RGBA surface, halved `halvings` times with a box filter that weighs by
/// alpha (so transparent texels do not darken the edges). Null when the source cannot be read.
SDL_Surface* loadSurface(const platform::ImageSource& source, int halvings);

}  // namespace host
