/*
 * Boots the game on the host's stage and gives the state registry a callback that looks up the
 * current screen's name when it is called.
 */
#include "GameApplication.h"

#include "Preloader.h"
#include "lib/ClipScripts.h"
#include "platform/app/StateRegistry.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Run.h"
#include "platform/entity/ScreenManager.h"

namespace velmorra {

void GameApplication::start(platform::Stage& stage) {
    // Done before the launch, so that clips made from then on can find their classes in the
    // library.
    registerClipScripts(platform::AssetLibrary::instance().classes());
    _root = Preloader::launch(stage);
    // The screen a test driver sees: null during the intro.
    platform::Run::current().single<platform::StateRegistry>().provide("screen", [] {
        const std::string& name = platform::ScreenManager::instance().currentName();
        return name.empty() ? platform::StateRegistry::Json() : platform::StateRegistry::Json(name);
    });
}

std::unique_ptr<platform::Application> createApplication() {
    return std::make_unique<GameApplication>();
}

}  // namespace velmorra
