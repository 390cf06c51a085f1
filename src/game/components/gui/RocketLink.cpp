/*
 * Forwards the display's questions and its destroy request to the rocket's component and builders,
 * keeping no state, so each answer is as of the call.
 */
#include "game/components/gui/RocketLink.h"

#include "game/builders/RocketBuilder.h"
#include "game/builders/RocketDestruction.h"
#include "game/components/forRocket/HPComponent.h"
#include "platform/entity/EntityRegistry.h"

namespace velmorra {

// Looked up afresh on each call and returned as a copy. An empty result means there is no "HP"
// component, which differs from a rocket with 0 hit points.
std::optional<RocketLink::HitPoints> RocketLink::hitPoints() {
    if (auto hp = platform::lookup<HPComponent>("Rocket", "HP")) {
        return HitPoints{hp->hp(), hp->maxHP()};
    }
    return std::nullopt;
}

bool RocketLink::started() {
    return RocketBuilder::state().started;
}

bool RocketLink::bodyDetached() {
    return RocketBuilder::state().bodyDetached;
}

void RocketLink::destroy() {
    RocketDestruction::fullRocketDestroy();
}

}  // namespace velmorra
