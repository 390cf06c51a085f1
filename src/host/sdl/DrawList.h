#pragma once

#include <SDL_render.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace host {

/// One call of the renderer: a run of triangles from one texture, with one blend and one filter.
struct DrawBatch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
};

/// Everything a frame draws, in order, joined into as few calls as keep that order: triangles that follow
/// others of the same texture, blend and filter join their batch. Two lists that compare equal paint the
/// same picture, for each drawing names the picture it shows by a number no other picture ever has.
class DrawList {
  public:
    /// Empties the list for a frame on a screen of this size, in pixels.
    void clear(int screenWidth, int screenHeight);
    /// Adds triangles (three vertices each, or indexed by `indices` when it is not empty). `picture`
    /// tells the texels apart (0 for none), and `keep` holds them alive for as long as the list is.
    void add(SDL_Texture* texture, SDL_BlendMode blend, SDL_ScaleMode scale,
             std::span<const SDL_Vertex> vertices, std::span<const int> indices, std::uint64_t picture,
             std::shared_ptr<const void> keep);

    int width() const { return _width; }
    int height() const { return _height; }
    const std::vector<DrawBatch>& batches() const { return _batches; }
    const std::vector<SDL_Vertex>& vertices() const { return _vertices; }
    const std::vector<int>& indices() const { return _indices; }
    /// The screen area painted with blending on, in screens (overlaps count each time).
    double blendedScreens() const;

    friend bool operator==(const DrawList& a, const DrawList& b);

  private:
    int _width = 0;
    int _height = 0;
    double _blendedPixels = 0.0;
    std::vector<DrawBatch> _batches;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<std::uint64_t> _pictures;
    std::vector<std::shared_ptr<const void>> _kept;
};

/// The area of a triangle that lies on a screen of this size, in pixels.
double areaOnScreen(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, int width, int height);

}  // namespace host
