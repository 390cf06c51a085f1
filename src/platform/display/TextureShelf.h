#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class BitmapData;

/// The pictures whose textures the stage's device holds, and when each was last drawn. A picture that
/// has not been drawn for a while gives its textures back, so that screens left behind and scenery
/// flown past hold no memory; it reads its pixels again should it come back into view.
class TextureShelf {
  public:
    /// The picture was drawn in the frame now being drawn.
    void drawn(const std::shared_ptr<BitmapData>& data);
    /// Ends a drawn frame; now and then it releases the textures of pictures idle for `kIdleFrames`.
    void endFrame();
    /// Pictures holding textures, as far as the shelf knows.
    std::size_t size() const { return _held.size(); }

    /// Five seconds at 30 frames a second: long enough for a screen shown again soon, or a picture
    /// that blinks, to keep its texture.
    static constexpr std::int64_t kIdleFrames = 150;
    static constexpr std::int64_t kSweepFrames = 30;

  private:
    struct Held {
        std::weak_ptr<BitmapData> data;
        std::int64_t drawnAt;
    };
    std::int64_t _frame = 0;
    std::vector<Held> _held;
};

}  // namespace platform
