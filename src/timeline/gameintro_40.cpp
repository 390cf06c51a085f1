#include "timeline/gameintro_40.h"

#include <algorithm>

namespace velmorra {

bool gameintro_40::isPaused() const {
    return !isPlaying() && std::ranges::find(kPausePoints, currentFrame()) != kPausePoints.end();
}

void gameintro_40::frameEntered(int frame) {
    if (std::ranges::find(kPausePoints, frame) != kPausePoints.end()) {
        stop();
    } else if (frame == kEndFrame) {
        if (auto* window = dynamic_cast<platform::MovieClip*>(parent())) {
            window->gotoAndStop(kMenuFrame);
        }
    }
}

}  // namespace velmorra
