#pragma once

#include <utility>
#include <vector>

#include "host/sdl/DrawList.h"

namespace host {

/// A block of whole pixels, from `left` and `top` up to but not including `right` and `bottom`.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    bool contains(const PixelRect& other) const {
        return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// What of a frame's drawing can still show, given that an unblended rectangle hides whatever was drawn
/// under it before. Holding back the hidden part leaves every pixel as it was, and spares filling it.
struct Occlusion {
    /// For each batch, the pixels of the screen it is let draw: empty when later unblended rectangles
    /// hide all of it, the box around it shorn of the bands they hide along its edges, and the whole
    /// screen when they hide nothing of it (so that a run of such batches shares one clip).
    std::vector<PixelRect> shown;
    /// Whether unblended rectangles paint every pixel of the screen, so that what lay there before the
    /// frame never shows.
    bool screenCovered = false;

    /// Finds what of the list shows. Kept from frame to frame, it then finds it without allocating.
    void find(const DrawList& list);

  private:
    std::vector<PixelRect> _covers;
    std::vector<int> _edges;
    std::vector<std::pair<int, int>> _spans;
};

/// What of the list shows, found afresh.
Occlusion occlusionOf(const DrawList& list);

}  // namespace host
