#pragma once

#include <optional>
#include <vector>

namespace host {

/// A place on an atlas page, in texels.
struct AtlasSpot {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const AtlasSpot&, const AtlasSpot&) = default;
};

/// Finds room for pictures on a square page of texels, in shelves: rows of one height class, filled from
/// the left. A freed place goes back to its shelf, for a picture of the same class.
class AtlasPacker {
  public:
    explicit AtlasPacker(int side) : _side(side) {}

    /// Room for `width` by `height` texels, or nothing when the page is full.
    std::optional<AtlasSpot> place(int width, int height);
    /// Gives back a place that `place` gave.
    void release(const AtlasSpot& spot);
    /// Places held.
    int held() const { return _held; }
    int side() const { return _side; }

    /// Shelf heights are rounded up to a multiple of this, in texels, so that pictures of nearly the same
    /// height share a shelf.
    static constexpr int kHeightStep = 8;

  private:
    struct Span {
        int x;
        int width;
    };
    struct Shelf {
        int y;
        int height;
        std::vector<Span> free;
    };

    Shelf* shelfFor(int classHeight, int width);

    int _side;
    int _nextY = 0;
    int _held = 0;
    std::vector<Shelf> _shelves;
};

}  // namespace host
