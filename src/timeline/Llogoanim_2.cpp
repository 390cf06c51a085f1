/*
 * On the end frame, stops the clip and climbs its parents to the nearest Preloader, which jumps to
 * its hand-over frame.
 */
#include "timeline/Llogoanim_2.h"

#include "Preloader.h"

namespace velmorra {

void Llogoanim_2::frameEntered(int frame) {
    if (frame != kEndFrame) {
        return;
    }
    stop();
    for (auto* up = parent(); up != nullptr; up = up->parent()) {
        if (auto* root = dynamic_cast<Preloader*>(up)) {
            root->gotoAndStop(Preloader::kHandOverFrame);
            return;
        }
    }
}

}  // namespace velmorra
