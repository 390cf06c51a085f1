/*
 * Creates the loading clip and adds it to the current stage under a fixed name, doing nothing when
 * either the stage or the clip is missing.
 */
#include "screen/LoadingOverlay.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/display/Stage.h"

namespace velmorra {

namespace {
constexpr const char* kLoadingClip = "LoadingWindow";
constexpr const char* kLoadingName = "loading";
}  // namespace

void showLoadingOverlay() {
    auto stage = platform::Stage::current();
    auto clip = platform::AssetLibrary::instance().create(kLoadingClip);
    if (!stage || !clip) {
        return;
    }
    clip->setName(kLoadingName);
    stage->addChild(clip);
}

}  // namespace velmorra
