#include "platform/entity/Framework.h"

#include "platform/core/Run.h"
#include "platform/device/Device.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/entity/ProcessManager.h"
#include "platform/entity/ScreenManager.h"

namespace platform {

namespace {
/// Whether the framework was started in this run.
struct FrameworkStarted {
    bool started = false;
};
const char kFrameDriver = 0;
}  // namespace

bool startFramework(const std::shared_ptr<DisplayObjectContainer>& main) {
    FrameworkStarted& state = Run::current().single<FrameworkStarted>();
    Stage* stage = main ? main->stage() : nullptr;
    if (state.started || stage == nullptr) {
        return false;
    }
    state.started = true;
    stage->setScaleMode(StageScaleMode::NoScale);
    stage->setScaleMode(StageScaleMode::ExactFit);
    stage->setQuality(RenderQuality::Medium);
    // Whatever the start-up did to the idle mode before, the screen stays lit from here on.
    if (const auto& system = Device::current().system) {
        system->setIdleMode(IdleMode::KeepAwake);
    }

    ScreenManager::instance().setHost(main);
    main->addEventListener(Event::ENTER_FRAME, main, &kFrameDriver,
                           [](Event&) { ProcessManager::instance().advance(ProcessManager::kTick); });
    return true;
}

}  // namespace platform
