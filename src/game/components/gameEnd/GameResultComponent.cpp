/*
 * Builds the result screen from the clip and the landing flag on construction, then updates it
 * once per tick.
 */
#include "game/components/gameEnd/GameResultComponent.h"

#include "screen/ResultScreen.h"

namespace velmorra {

GameResultComponent::GameResultComponent(const std::shared_ptr<platform::MovieClip>& resultClip, bool landed)
    : _landed(landed), _resultScreen(std::make_shared<ResultScreen>(resultClip, landed)) {}

void GameResultComponent::onTick(double) {
    _resultScreen->update();
}

}  // namespace velmorra
