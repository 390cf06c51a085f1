#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/sdl/PictureReader.h"
#include "platform/core/Geometry.h"
#include "platform/display/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Texture;

namespace host {

/// Draws the display tree through SDL's renderer: textured triangles with the colour multiply in the
/// vertex colours, and the colour add as a second, additive pass of a white copy of the picture.
/// Everything is drawn inside the screen area of the window, at its real pixel size.
class SdlRenderDevice final : public platform::RenderDevice {
  public:
    /// The renderer belongs to the window and must outlive this device and its textures. A host without
    /// threads has pictures read ahead between frames.
    explicit SdlRenderDevice(SDL_Renderer* renderer,
                             PictureReader::Reading reading = PictureReader::Reading::OnThread);
    ~SdlRenderDevice() override;

    /// Where the screen lies in the render target, in its pixels; set when the window changes.
    void setArea(const platform::Rect& area);
    /// Clears the target (the bars black) and readies the screen area for a frame.
    void beginFrame();
    void present();
    /// What the screen area holds now, RGBA rows top to bottom; call before `present`.
    std::vector<std::uint8_t> readPixels() const;

    int screenWidth() const override;
    int screenHeight() const override;
    std::shared_ptr<platform::Texture> createTexture(const platform::ImageSource& source,
                                                     int halvings) override;
    /// Reads a picture from its file ahead of need; pictures in memory are not read ahead.
    bool prepareTexture(const platform::ImageSource& source, int halvings) override;
    void drawTriangles(const platform::Texture* texture, std::span<const platform::Vertex> vertices,
                       std::span<const int> indices, const platform::DrawStyle& style) override;

  private:
    void submit(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, std::span<const int> indices);

    SDL_Renderer* _renderer;
    platform::Rect _area;
    std::vector<SDL_Vertex> _scratch;
    PictureReader _reader;
};

}  // namespace host
