/*
 * Halts playback on the pause frames and, at the end frame, moves the parent clip to its menu;
 * isPaused() needs both a stopped clip and a pause frame.
 */
#include "timeline/gameintro_40.h"

#include "platform/core/Ranges.h"

namespace velmorra {

bool gameintro_40::isPaused() const {
    return !isPlaying() && platform::contains(kPausePoints, currentFrame());
}

void gameintro_40::frameEntered(int frame) {
    if (platform::contains(kPausePoints, frame)) {
        stop();
    } else if (frame == kEndFrame) {
        if (auto* window = dynamic_cast<platform::MovieClip*>(parent())) {
            window->gotoAndStop(kMenuFrame);
        }
    }
}

}  // namespace velmorra
