#include "platform/app/FrameLoop.h"

#include "platform/app/PendingEvents.h"
#include "platform/core/Run.h"
#include "platform/display/Stage.h"
#include "platform/sound/SoundMixer.h"

namespace platform {

FrameLoop::FrameLoop(std::shared_ptr<Stage> stage) : _stage(std::move(stage)) {}

void FrameLoop::runFrame(RenderDevice* device) {
    // The stage is held for the whole frame: a handler may take it off the run.
    const std::shared_ptr<Stage> stage = _stage;
    Run& run = Run::current();
    if (_input) {
        _input();
    }
    run.single<PendingEvents>().deliver();
    run.single<SoundMixer>().poll();

    stage->stepClips();
    // The framework runs the process manager on this broadcast, one tick's time a frame.
    stage->broadcastEnterFrame();
    stage->broadcastFrameEnd();
    ++_frames;

    if (device != nullptr) {
        stage->render(*device);
    }
}

}  // namespace platform
