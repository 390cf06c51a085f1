#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/sdl/DrawList.h"
#include "host/sdl/FrameFigures.h"
#include "host/sdl/Occlusion.h"
#include "host/sdl/PictureReader.h"
#include "host/sdl/TextureAtlas.h"
#include "platform/core/Geometry.h"
#include "platform/display/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Texture;

namespace host {

/// Draws the display tree through SDL's renderer: textured triangles with the colour multiply in the
/// vertex colours, and the colour add as a second, additive pass of a white copy of the picture.
/// Everything is drawn inside the screen area of the window, at its real pixel size.
///
/// A frame's drawing is gathered into a list and put on the screen when it is presented, small pictures
/// sharing atlas pages so that runs of them go in one call, opaque pictures drawn without blending. What
/// later opaque rectangles hide is held back, a screen they cover is not cleared first, and pictures
/// laid texel for pixel take the nearest texel; none of it changes a pixel. A frame whose list is the
/// same as the one on the screen is not drawn again, unless the picture on the screen was lost or
/// changed by other means (`redrawNext`).
class SdlRenderDevice final : public platform::RenderDevice {
  public:
    /// The renderer belongs to the window and must outlive this device and its textures. A host without
    /// threads has pictures read ahead between frames.
    explicit SdlRenderDevice(SDL_Renderer* renderer,
                             PictureReader::Reading reading = PictureReader::Reading::OnThread);
    ~SdlRenderDevice() override;

    /// Where the screen lies in the render target, in its pixels; set when the window changes.
    void setArea(const platform::Rect& area);
    /// Starts gathering a frame.
    void beginFrame();
    /// Draws the frame on the target, the bars black, when it has not been drawn yet; for reading it back.
    void flush();
    /// Shows the frame; false when it is the picture already shown and so was neither drawn nor presented.
    bool present();
    /// The next frame is drawn and presented whatever it holds: the window was exposed or resized.
    void redrawNext() { _redraw = true; }
    void invalidate() override { redrawNext(); }
    /// What the screen area holds now, RGBA rows top to bottom; call before `present`.
    std::vector<std::uint8_t> readPixels();
    const FrameFigures& lastFrame() const { return _figures; }

    int screenWidth() const override;
    int screenHeight() const override;
    std::shared_ptr<platform::Texture> createTexture(const platform::ImageSource& source,
                                                     int halvings) override;
    /// Reads a picture from its file ahead of need; pictures in memory are not read ahead.
    bool prepareTexture(const platform::ImageSource& source, int halvings) override;
    void drawTriangles(const platform::Texture* texture, std::span<const platform::Vertex> vertices,
                       std::span<const int> indices, const platform::DrawStyle& style) override;

  private:
    void fill(std::span<const platform::Vertex> vertices, std::span<const int> indices,
              const platform::DrawStyle& style);
    /// The batch's filter, or the nearest texel's when that reads the same texels for less.
    SDL_ScaleMode filterFor(const DrawBatch& batch) const;
    void submit(const DrawBatch& batch);

    SDL_Renderer* _renderer;
    platform::Rect _area;
    std::shared_ptr<TextureAtlas> _atlas;
    std::vector<SDL_Vertex> _scratch;
    DrawList _frame;
    Occlusion _occlusion;
    DrawList _shown;
    bool _drawn = false;
    bool _redraw = true;
    FrameFigures _figures;
    PictureReader _reader;
};

}  // namespace host
