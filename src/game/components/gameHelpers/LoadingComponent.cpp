/*
 * Counts ticks and clears the overlay when the count reaches REMOVE_TICK: ticks 1 and 2 return
 * early, tick 3 does the work, and the component goes even without a stage.
 */
#include "game/components/gameHelpers/LoadingComponent.h"

#include "platform/display/Stage.h"
#include "platform/entity/Entity.h"

namespace velmorra {

void LoadingComponent::onTick(double) {
    if (++count < REMOVE_TICK) {
        return;
    }
    if (const auto stage = platform::Stage::current()) {
        stage->removeChildByName(OVERLAY_NAME);
    }
    if (auto owner = entity()) {
        owner->removeComponent(*this);
    }
}

}  // namespace velmorra
