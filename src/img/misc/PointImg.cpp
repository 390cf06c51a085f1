#include "img/misc/PointImg.h"

#include "platform/display/Event.h"

namespace velmorra {

void PointImg::frameEntered(int frame) {
    if (frame != 1) {
        return;
    }
    // Frame scripts only run on the display, so the clip is usually on the stage already.
    if (stage() != nullptr) {
        removeFromParent();
        return;
    }
    addEventListener(platform::Event::ADDED_TO_STAGE, std::static_pointer_cast<PointImg>(shared_from_this()),
                     &PointImg::onAddedToStage);
}

void PointImg::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &PointImg::onAddedToStage);
    removeFromParent();
}

}  // namespace velmorra
