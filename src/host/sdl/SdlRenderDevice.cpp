/*
 * Gathers a frame's triangles into a list of batches, then submits what is visible of them to SDL.
 * The calls run in the order `beginFrame`, `drawTriangles` as often as needed, then `present`,
 * which skips a frame whose list equals the one last shown. `flush` does the drawing once a frame,
 * whether `present` or `readPixels` asks for it first, so the whole frame must be gathered by
 * then. Vertices count from the corner of the screen area, which becomes the viewport while
 * batches are submitted.
 */
#include "host/sdl/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>

#include "host/sdl/SdlTexture.h"
#include "host/sdl/TexelAlignment.h"

namespace host {

namespace {
constexpr float kChannelMax = 255.0F;

// The clamp keeps the cast in range, and the added half rounds to the nearest step: 0.5 gives 128,
// and 1.2 is held at 255.
Uint8 channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0F, 1.0F) * kChannelMax + 0.5F);
}

SDL_Color colour(const platform::Rgba& c) {
    return {channel(c.red), channel(c.green), channel(c.blue), channel(c.alpha)};
}

SDL_BlendMode blendOf(platform::BlendMode mode) {
    return mode == platform::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Alpha is left out: an add whose colours are all zero or less needs no second pass.
bool adds(const platform::Rgba& add) {
    return add.red > 0.0F || add.green > 0.0F || add.blue > 0.0F;
}

SDL_ScaleMode scaleOf(const platform::DrawStyle& style) {
    return style.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
}
}  // namespace

// The reader loads through the same `loadSurface` as `createTexture`, so a picture read ahead is
// the same as one read on demand. Until `setArea` is called, the area is the whole output.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, PictureReader::Reading reading)
    : _renderer(renderer), _atlas(std::make_shared<TextureAtlas>(renderer)), _reader(loadSurface, reading) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    _area = {0, 0, static_cast<double>(width), static_cast<double>(height)};
}

SdlRenderDevice::~SdlRenderDevice() = default;

void SdlRenderDevice::setArea(const platform::Rect& area) {
    // Moving the area can leave the gathered list just as it was, so the change itself has to
    // force the next frame onto the screen.
    if (area != _area) {
        _redraw = true;
    }
    _area = area;
}

void SdlRenderDevice::beginFrame() {
    _reader.endFrame();
    // After a frame was shown, `_frame` holds the older list swapped in by `present`; it is
    // emptied here before new batches come.
    _frame.clear(screenWidth(), screenHeight());
    _drawn = false;
}

void SdlRenderDevice::flush() {
    if (_drawn) {
        return;
    }
    _drawn = true;
    // This comes first because both the choice to clear and the loop read its result; `shown` has
    // one rectangle for each batch, under the same index.
    _occlusion.find(_frame);
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight);
    const SDL_Rect viewport{static_cast<int>(_area.x), static_cast<int>(_area.y),
                            static_cast<int>(_area.width), static_cast<int>(_area.height)};
    // A frame that paints every pixel of the target itself needs no clearing first.
    if (!_occlusion.screenCovered || viewport.x != 0 || viewport.y != 0 || viewport.w != outputWidth ||
        viewport.h != outputHeight) {
        // With an area 400 wide at x 440 in an output 1280 wide, the side bars lie outside the
        // viewport, so the target is cleared even when the batches cover the whole area.
        SDL_RenderSetViewport(_renderer, nullptr);
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(_renderer);
    }
    SDL_RenderSetViewport(_renderer, &viewport);
    const std::vector<DrawBatch>& batches = _frame.batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const PixelRect& shown = _occlusion.shown[i];
        if (shown.empty()) {
            continue;
        }
        // Right and bottom lie just past the last pixel, so left 10 and right 30 give a width of
        // 20. SDL counts the clip from the viewport's corner, as the vertices do.
        const SDL_Rect clip{shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top};
        SDL_RenderSetClipRect(_renderer, &clip);
        submit(batches[i]);
    }
}

bool SdlRenderDevice::present() {
    // A frame already drawn for `readPixels` is presented even if its list is unchanged. A skipped
    // frame reports empty figures.
    if (!_drawn && !_redraw && _frame == _shown) {
        _figures = {};
        return false;
    }
    flush();
    SDL_RenderPresent(_renderer);
    // SDL moves each finger's place into the viewport in force when the event comes in; with the whole
    // window in force between frames, a finger stays a fraction of the window, as the input reads it.
    SDL_RenderSetViewport(_renderer, nullptr);
    // The figures are taken before the swap, since afterwards `_frame` is the previous list and
    // `_shown` the one to compare the next frame with.
    _figures = {static_cast<int>(_frame.batches().size()), _frame.blendedScreens()};
    std::swap(_frame, _shown);
    _redraw = false;
    return true;
}

std::vector<std::uint8_t> SdlRenderDevice::readPixels() {
    flush();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(screenWidth()) * screenHeight() * 4);
    const SDL_Rect whole{0, 0, screenWidth(), screenHeight()};
    // Rows are packed at four bytes a pixel, so a 2 by 3 area takes 24 bytes. A failed read
    // returns an empty vector.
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
    // An empty optional means the picture was not read ahead and is loaded now; one holding null
    // means the read failed, and the call returns null without trying again.
    const std::optional<SDL_Surface*> ahead =
        source.path.empty() ? std::nullopt : _reader.take(source.path, halvings);
    SDL_Surface* surface = ahead ? *ahead : loadSurface(source, halvings);
    if (surface == nullptr) {
        return nullptr;
    }
    SdlTexture::Reload reload;
    if (!source.path.empty()) {
        // Only a picture with a path can be loaded again. The halvings are kept with it, so that
        // the reloaded picture has the size of the first.
        reload = [file = source.filesOnly(), halvings] { return loadSurface(file, halvings); };
    }
    // The texture owns the surface from here on and frees it even when it turns out not to be
    // usable.
    auto texture = std::make_shared<SdlTexture>(_renderer, surface, std::move(reload), _atlas);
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
    // The reader is told the size of the shrunk picture: 512 by 256 halved once is 256 by 128, or
    // 131072 bytes. A side never falls below one texel.
    const auto width = static_cast<std::size_t>(std::max(1, source.width >> halvings));
    const auto height = static_cast<std::size_t>(std::max(1, source.height >> halvings));
    return _reader.prepare(source, halvings, width * height * kBytesPerTexel);
}

void SdlRenderDevice::fill(std::span<const platform::Vertex> vertices, std::span<const int> indices,
                           const platform::DrawStyle& style) {
    // A solid colour takes its add directly; only a picture needs the second pass.
    platform::Rgba fill = style.multiply;
    // The sum may pass 1, as 0.8 plus 0.5 does; `colour` clamps it to 255. Alpha comes from the
    // multiply alone.
    fill.red += style.add.red;
    fill.green += style.add.green;
    fill.blue += style.add.blue;
    const SDL_Color base = colour(fill);
    // Following pictures of a page, it is drawn from the page's white texels and joins their run; any
    // filter reads white there.
    const std::vector<DrawBatch>& batches = _frame.batches();
    SDL_Texture* page =
        !batches.empty() && _atlas->holds(batches.back().texture) ? batches.back().texture : nullptr;
    // The last batch's filter is taken over because a different one would keep the fill from
    // joining that batch.
    const SDL_ScaleMode scale = page != nullptr ? batches.back().scale : scaleOf(style);
    const float white = TextureAtlas::whiteCoordinate();
    _scratch.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        _scratch[i].position = {vertices[i].x, vertices[i].y};
        _scratch[i].color = base;
        _scratch[i].tex_coord = page != nullptr ? SDL_FPoint{white, white} : SDL_FPoint{0.0F, 0.0F};
    }
    // The page belongs to the atlas this device holds, so there is no picture to keep alive.
    // Serial 0 belongs to no picture, as theirs start at 1.
    _frame.add(page, blendOf(style.blend), scale, _scratch, indices, 0, nullptr);
}

void SdlRenderDevice::drawTriangles(const platform::Texture* texture,
                                    std::span<const platform::Vertex> vertices, std::span<const int> indices,
                                    const platform::DrawStyle& style) {
    if (vertices.empty()) {
        return;
    }
    if (texture == nullptr) {
        fill(vertices, indices, style);
        return;
    }
    // Only this device makes the textures it is given.
    auto* sdlTexture = const_cast<SdlTexture*>(static_cast<const SdlTexture*>(texture));
    // The opaque test below uses this rounded alpha: 0.999 becomes 255 and counts as opaque, while
    // 0.99 becomes 252 and keeps its blending.
    const SDL_Color base = colour(style.multiply);
    _scratch.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        _scratch[i].position = {vertices[i].x, vertices[i].y};
        _scratch[i].color = base;
        _scratch[i].tex_coord = sdlTexture->onTexture(vertices[i].u, vertices[i].v, !style.smooth);
    }
    SDL_BlendMode blend = blendOf(style.blend);
    if (blend == SDL_BLENDMODE_BLEND && base.a == SDL_ALPHA_OPAQUE && sdlTexture->opaque()) {
        // Every texel covers what lies below it, as blending would.
        blend = SDL_BLENDMODE_NONE;
    }
    const SDL_ScaleMode scale = scaleOf(style);
    // A batch names its SDL texture by a bare pointer, so the picture's shared pointer goes along
    // with it. The picture must itself be held by a shared pointer for this to work.
    std::shared_ptr<const void> keep = sdlTexture->shared_from_this();
    _frame.add(sdlTexture->texture(), blend, scale, _scratch, indices, sdlTexture->serial(), keep);
    if (!adds(style.add)) {
        return;
    }
    // Without a white copy the picture stays drawn, but without its add. The added light is scaled
    // by the texel's alpha and the multiply's: a red add of 0.4 on a half clear texel gives 0.2.
    if (SDL_Texture* white = sdlTexture->silhouette()) {
        const SDL_Color added =
            colour({style.add.red, style.add.green, style.add.blue, style.multiply.alpha});
        // The positions from the first pass still stand in `_scratch`. The coordinates are the
        // plain ones, since the white copy is a texture of its own and never on a page.
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            _scratch[i].color = added;
            _scratch[i].tex_coord = {vertices[i].u, vertices[i].v};
        }
        _frame.add(white, SDL_BLENDMODE_ADD, scale, _scratch, indices, sdlTexture->serial(), std::move(keep));
    }
}

SDL_ScaleMode SdlRenderDevice::filterFor(const DrawBatch& batch) const {
    if (batch.scale == SDL_ScaleModeNearest) {
        return batch.scale;
    }
    int width = 0;
    int height = 0;
    // For a picture on a page this is the page's size, which is what its coordinates were scaled
    // to.
    SDL_QueryTexture(batch.texture, nullptr, nullptr, &width, &height);
    return texelsOnPixels(_frame, batch, width, height) ? SDL_ScaleModeNearest : batch.scale;
}

void SdlRenderDevice::submit(const DrawBatch& batch) {
    if (batch.texture == nullptr) {
        SDL_SetRenderDrawBlendMode(_renderer, batch.blend);
    } else {
        SDL_SetTextureBlendMode(batch.texture, batch.blend);
        const SDL_ScaleMode scale = filterFor(batch);
        SDL_ScaleMode current = SDL_ScaleModeLinear;
        // The filter is set only when it differs, because each change sends off the queued calls.
        // A failed query counts as a difference.
        if (SDL_GetTextureScaleMode(batch.texture, &current) != 0 || current != scale) {
            // The filter is the texture's, not the call's: calls already queued keep theirs.
            SDL_RenderFlush(_renderer);
            SDL_SetTextureScaleMode(batch.texture, scale);
        }
    }
    const std::vector<SDL_Vertex>& vertices = _frame.vertices();
    const std::vector<int>& indices = _frame.indices();
    // The vertex pointer starts at the batch's first vertex, so the batch's indices count from
    // there, not from the start of the list.
    SDL_RenderGeometry(_renderer, batch.texture, vertices.data() + batch.firstVertex, batch.vertexCount,
                       indices.data() + batch.firstIndex, batch.indexCount);
}

}  // namespace host
