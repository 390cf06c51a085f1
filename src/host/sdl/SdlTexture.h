#pragma once

#include <functional>
#include <memory>

#include "platform/display/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace host {

/// A picture held by SDL's renderer, with a white copy of it made when a colour add first needs one.
class SdlTexture final : public platform::Texture {
  public:
    /// Reads the picture's pixels again, for a white copy; null when they cannot be read.
    using Reload = std::function<SDL_Surface*()>;

    /// Takes the surface (RGBA, 8 bits a channel). With `reload` it is freed at once, since the pixels
    /// can be read again should a white copy be wanted, and the renderer holds them meanwhile; without
    /// it the surface is kept for as long as the white copy may be wanted.
    SdlTexture(SDL_Renderer* renderer, SDL_Surface* surface, Reload reload = {});
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    bool ok() const { return _texture != nullptr; }
    int width() const override { return _width; }
    int height() const override { return _height; }
    SDL_Texture* texture() const { return _texture; }
    /// The picture's shape in white with its own alpha, for the additive pass.
    SDL_Texture* silhouette();

  private:
    SDL_Renderer* _renderer;
    SDL_Surface* _surface;
    Reload _reload;
    SDL_Texture* _texture = nullptr;
    SDL_Texture* _silhouette = nullptr;
    int _width = 0;
    int _height = 0;
};

/// Reads a picture's pixels as an RGBA surface, halved `halvings` times with a box filter that weighs by
/// alpha (so transparent texels do not darken the edges). Null when the source cannot be read.
SDL_Surface* loadSurface(const platform::ImageSource& source, int halvings);

}  // namespace host
