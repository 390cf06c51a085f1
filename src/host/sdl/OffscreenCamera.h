#pragma once

#include <memory>
#include <string>

#include "host/sdl/FrameFigures.h"

namespace platform {
class Stage;
}

namespace host {

/// Pictures of the stage as a player would see them, through SDL's real renderer on the offscreen video
/// driver: no display is needed. The renderer is made at the first shot and kept for the run, since the
/// pictures it has loaded stay with it; make the camera before the asset library, so that it outlives
/// every texture (the run tears down newest first).
class OffscreenCamera {
  public:
    OffscreenCamera();
    ~OffscreenCamera();
    OffscreenCamera(const OffscreenCamera&) = delete;
    OffscreenCamera& operator=(const OffscreenCamera&) = delete;

    /// Draws the stage at the size of its screen and writes it to `file` as PNG; "" or why it failed.
    std::string shoot(platform::Stage& stage, const std::string& file);
    /// Draws the stage and presents it, as a window's frame would, keeping no picture; "" or why not.
    /// A frame the same as the last one drawn is not drawn again.
    std::string draw(platform::Stage& stage);
    /// What the last shot or drawn frame put on the screen.
    FrameFigures lastFrame() const;

  private:
    std::string open(int width, int height);

    struct Video;
    std::unique_ptr<Video> _video;
};

}  // namespace host
