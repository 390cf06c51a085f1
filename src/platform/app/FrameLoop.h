#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class RenderDevice;
class Stage;

/// One displayed frame of the run, in the order the game relies on:
/// 1. input (the host's), focus, service and end-of-sound events;
/// 2. the clips on the display advance and run the scripts of the frames they enter;
/// 3. the frame event: on its broadcast the framework hands the process manager one tick's time;
/// 4. the frame-end broadcast;
/// 5. the tree is drawn, when there is a device to draw on.
/// The game is shown at 30 frames a second; the host paces them, and game time never depends on when a
/// frame really ran.
class FrameLoop {
  public:
    static constexpr int kFramesPerSecond = 30;

    explicit FrameLoop(std::shared_ptr<Stage> stage);

    /// Delivers the host's input and focus changes to the stage; runs first in every frame.
    void setInputSource(std::function<void()> source) { _input = std::move(source); }

    /// Runs one frame; `device` null skips the drawing.
    void runFrame(RenderDevice* device);
    /// Frames run so far.
    std::int64_t frameCount() const { return _frames; }
    Stage& stage() const { return *_stage; }

  private:
    std::shared_ptr<Stage> _stage;
    std::function<void()> _input;
    std::int64_t _frames = 0;
};

}  // namespace platform
