/*
 * Passes each frame on to the held challenge, ignoring how long it took.
 */
#include "game/components/forObjects/ChallengeUpdateComponent.h"

#include "info/challenges/BaseChallenge.h"

namespace velmorra {

void ChallengeUpdateComponent::onFrame(double) {
    if (_challenge) {
        _challenge->update();
    }
}

}  // namespace velmorra
