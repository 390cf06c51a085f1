#include "game/components/gui/RocketLink.h"

#include "game/builders/RocketBuilder.h"
#include "platform/entity/EntityRegistry.h"

#if __has_include("game/components/forRocket/HPComponent.h")
#include "game/components/forRocket/HPComponent.h"
#define VELMORRA_HAS_HP 1
#endif

namespace velmorra {

namespace {
// The rocket's break-up is written beside the rocket; until it is there a tap destroys nothing.
template <class Builder>
void destroyWith() {
    if constexpr (requires { Builder::fullRocketDestroy(); }) {
        Builder::fullRocketDestroy();
    }
}
}  // namespace

std::optional<RocketLink::HitPoints> RocketLink::hitPoints() {
#ifdef VELMORRA_HAS_HP
    if (auto hp = platform::lookup<HPComponent>("Rocket", "HP")) {
        return HitPoints{hp->hp(), hp->maxHP()};
    }
#endif
    return std::nullopt;
}

bool RocketLink::started() {
    return RocketBuilder::state().started;
}

bool RocketLink::bodyDetached() {
    return RocketBuilder::state().bodyDetached;
}

void RocketLink::destroy() {
    destroyWith<RocketBuilder>();
}

}  // namespace velmorra
