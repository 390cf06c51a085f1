#include "game/components/forObjects/ChallengeUpdateComponent.h"

#include "info/challenges/BaseChallenge.h"

namespace velmorra {

namespace {

template <class Challenge>
void step(Challenge& challenge) {
    if constexpr (requires { challenge.update(); }) {
        challenge.update();
    }
}

}  // namespace

void ChallengeUpdateComponent::onFrame(double) {
    if (_challenge) {
        step(*_challenge);
    }
}

}  // namespace velmorra
