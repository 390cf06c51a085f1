/*
 * Lists the pictures drawn lately, each of which stores its own index in `_shelfSlot`, so that
 * drawn() finds its entry without a search. Every `kSweepFrames` frames endFrame() rebuilds the
 * list without the dead and idle ones.
 */
#include "platform/display/TextureShelf.h"

#include "platform/display/BitmapData.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {
/// Pictures are large and freed out of order; without this the freed pages stay with the process.
void returnFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
}  // namespace

void TextureShelf::drawn(const std::shared_ptr<BitmapData>& data) {
    if (data->_shelfSlot >= 0) {
        _held[static_cast<std::size_t>(data->_shelfSlot)].drawnAt = _frame;
        return;
    }
    data->_shelfSlot = static_cast<std::int64_t>(_held.size());
    _held.push_back({data, _frame});
}

void TextureShelf::endFrame() {
    ++_frame;
    if (_frame % kSweepFrames != 0) {
        return;
    }
    std::vector<Held> kept;
    kept.reserve(_held.size());
    bool released = false;
    for (Held& held : _held) {
        const std::shared_ptr<BitmapData> data = held.data.lock();
        if (!data) {
            continue;
        }
        // Tested only on sweeps: a picture last drawn at frame 1 has idled 149 frames at 150 and
        // stays, then 179 at 180 and goes.
        if (_frame - held.drawnAt > kIdleFrames) {
            data->releaseTextures();
            data->_shelfSlot = -1;
            released = true;
            continue;
        }
        // Survivors move up, so a stale index would stamp another picture's entry.
        data->_shelfSlot = static_cast<std::int64_t>(kept.size());
        kept.push_back(std::move(held));
    }
    _held = std::move(kept);
    if (released) {
        returnFreedPages();
    }
}

}  // namespace platform
