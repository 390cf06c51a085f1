/*
 * Packs rectangles into a square by cutting it into horizontal shelves, each with a fixed height
 * and a list of free spans. Placing takes the first span wide enough on a shelf of the right
 * height and opens a new shelf when there is none; releasing gives the span back. Shelves are not
 * removed or resized, so a shelf's y identifies it.
 */
#include "host/sdl/AtlasPacker.h"

#include <algorithm>

namespace host {

// A shelf is returned only if it has a span of at least `width`, which lets `place` use its own
// search result unchecked. For a new shelf this holds because `place` has refused widths beyond
// the side.
AtlasPacker::Shelf* AtlasPacker::shelfFor(int classHeight, int width) {
    for (Shelf& shelf : _shelves) {
        if (shelf.height != classHeight) {
            continue;
        }
        for (const Span& span : shelf.free) {
            if (span.width >= width) {
                return &shelf;
            }
        }
    }
    if (_nextY + classHeight > _side) {
        return nullptr;
    }
    _shelves.push_back({_nextY, classHeight, {{0, _side}}});
    _nextY += classHeight;
    return &_shelves.back();
}

std::optional<AtlasSpot> AtlasPacker::place(int width, int height) {
    if (width <= 0 || height <= 0 || width > _side || height > _side) {
        return std::nullopt;
    }
    // Rounded up to a multiple of the step, so that pictures of similar height share shelves. With
    // a step of 8, a height of 17 gives (17 + 7) / 8 * 8 = 24.
    const int classHeight = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
    Shelf* shelf = shelfFor(std::min(classHeight, _side), width);
    if (shelf == nullptr) {
        return std::nullopt;
    }
    auto span =
        std::find_if(shelf->free.begin(), shelf->free.end(), [&](const Span& s) { return s.width >= width; });
    const AtlasSpot spot{span->x, shelf->y, width, height};
    span->x += width;
    span->width -= width;
    if (span->width == 0) {
        shelf->free.erase(span);
    }
    ++_held;
    return spot;
}

// Expects a spot that `place` returned and that has not been released since; a y that matches no
// shelf is ignored.
void AtlasPacker::release(const AtlasSpot& spot) {
    auto shelf =
        std::find_if(_shelves.begin(), _shelves.end(), [&](const Shelf& s) { return s.y == spot.y; });
    if (shelf == _shelves.end()) {
        return;
    }
    // Kept in order of x, with neighbours joined, so that a wide picture finds the room two narrow left.
    std::vector<Span>& free = shelf->free;
    auto after = std::find_if(free.begin(), free.end(), [&](const Span& s) { return s.x > spot.x; });
    after = free.insert(after, {spot.x, spot.width});
    // The right neighbour is joined first, since erasing it leaves `after` valid. With free spans
    // 0 to 10 and 30 to 50, releasing x 10 with width 20 gives 10 to 50, then 0 to 50.
    if (auto next = after + 1; next != free.end() && after->x + after->width == next->x) {
        after->width += next->width;
        free.erase(next);
    }
    if (after != free.begin()) {
        if (auto before = after - 1; before->x + before->width == after->x) {
            before->width += after->width;
            free.erase(after);
        }
    }
    --_held;
}

}  // namespace host
