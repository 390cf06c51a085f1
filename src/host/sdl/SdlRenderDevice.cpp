#include "host/sdl/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>

#include "host/sdl/SdlTexture.h"

namespace host {

namespace {
constexpr float kChannelMax = 255.0F;

Uint8 channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0F, 1.0F) * kChannelMax + 0.5F);
}

SDL_Color colour(const platform::Rgba& c) {
    return {channel(c.red), channel(c.green), channel(c.blue), channel(c.alpha)};
}

SDL_BlendMode blendOf(platform::BlendMode mode) {
    return mode == platform::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool adds(const platform::Rgba& add) {
    return add.red > 0.0F || add.green > 0.0F || add.blue > 0.0F;
}
}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, PictureReader::Reading reading)
    : _renderer(renderer), _reader(loadSurface, reading) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    _area = {0, 0, static_cast<double>(width), static_cast<double>(height)};
}

SdlRenderDevice::~SdlRenderDevice() = default;

void SdlRenderDevice::setArea(const platform::Rect& area) {
    _area = area;
}

void SdlRenderDevice::beginFrame() {
    _reader.endFrame();
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer);
    const SDL_Rect viewport{static_cast<int>(_area.x), static_cast<int>(_area.y),
                            static_cast<int>(_area.width), static_cast<int>(_area.height)};
    SDL_RenderSetViewport(_renderer, &viewport);
    const SDL_Rect clip{0, 0, viewport.w, viewport.h};
    SDL_RenderSetClipRect(_renderer, &clip);
}

void SdlRenderDevice::present() {
    SDL_RenderPresent(_renderer);
    // SDL moves each finger's place into the viewport in force when the event comes in; with the whole
    // window in force between frames, a finger stays a fraction of the window, as the input reads it.
    SDL_RenderSetViewport(_renderer, nullptr);
}

std::vector<std::uint8_t> SdlRenderDevice::readPixels() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(screenWidth()) * screenHeight() * 4);
    const SDL_Rect whole{0, 0, screenWidth(), screenHeight()};
    if (SDL_RenderReadPixels(_renderer, &whole, SDL_PIXELFORMAT_RGBA32, pixels.data(), screenWidth() * 4) !=
        0) {
        pixels.clear();
    }
    return pixels;
}

int SdlRenderDevice::screenWidth() const {
    return static_cast<int>(_area.width);
}

int SdlRenderDevice::screenHeight() const {
    return static_cast<int>(_area.height);
}

std::shared_ptr<platform::Texture> SdlRenderDevice::createTexture(const platform::ImageSource& source,
                                                                  int halvings) {
    const std::optional<SDL_Surface*> ahead =
        source.path.empty() ? std::nullopt : _reader.take(source.path, halvings);
    SDL_Surface* surface = ahead ? *ahead : loadSurface(source, halvings);
    if (surface == nullptr) {
        return nullptr;
    }
    SdlTexture::Reload reload;
    if (!source.path.empty()) {
        reload = [file = source.filesOnly(), halvings] { return loadSurface(file, halvings); };
    }
    auto texture = std::make_shared<SdlTexture>(_renderer, surface, std::move(reload));
    if (!texture->ok()) {
        return nullptr;
    }
    return texture;
}

bool SdlRenderDevice::prepareTexture(const platform::ImageSource& source, int halvings) {
    if (source.path.empty() || source.width <= 0 || source.height <= 0) {
        return false;
    }
    constexpr std::size_t kBytesPerTexel = 4;
    const auto width = static_cast<std::size_t>(std::max(1, source.width >> halvings));
    const auto height = static_cast<std::size_t>(std::max(1, source.height >> halvings));
    return _reader.prepare(source, halvings, width * height * kBytesPerTexel);
}

void SdlRenderDevice::drawTriangles(const platform::Texture* texture,
                                    std::span<const platform::Vertex> vertices, std::span<const int> indices,
                                    const platform::DrawStyle& style) {
    if (vertices.empty()) {
        return;
    }
    // Only this device makes the textures it is given.
    auto* sdlTexture = const_cast<SdlTexture*>(static_cast<const SdlTexture*>(texture));
    const bool addPass = adds(style.add);
    platform::Rgba fill = style.multiply;
    if (sdlTexture == nullptr && addPass) {
        // A solid colour takes its add directly; only a picture needs the second pass.
        fill.red += style.add.red;
        fill.green += style.add.green;
        fill.blue += style.add.blue;
    }
    _scratch.resize(vertices.size());
    const SDL_Color base = colour(fill);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        _scratch[i].position = {vertices[i].x, vertices[i].y};
        _scratch[i].color = base;
        _scratch[i].tex_coord = {vertices[i].u, vertices[i].v};
    }
    const SDL_BlendMode blend = blendOf(style.blend);
    if (sdlTexture == nullptr) {
        SDL_SetRenderDrawBlendMode(_renderer, blend);
        submit(nullptr, _scratch, indices);
        return;
    }
    const SDL_ScaleMode scale = style.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_SetTextureScaleMode(sdlTexture->texture(), scale);
    SDL_SetTextureBlendMode(sdlTexture->texture(), blend);
    submit(sdlTexture->texture(), _scratch, indices);
    if (!addPass) {
        return;
    }
    if (SDL_Texture* white = sdlTexture->silhouette()) {
        const SDL_Color added =
            colour({style.add.red, style.add.green, style.add.blue, style.multiply.alpha});
        for (auto& vertex : _scratch) {
            vertex.color = added;
        }
        SDL_SetTextureScaleMode(white, scale);
        submit(white, _scratch, indices);
    }
}

void SdlRenderDevice::submit(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                             std::span<const int> indices) {
    SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

}  // namespace host
