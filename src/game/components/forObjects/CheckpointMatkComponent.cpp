/*
 * Compares the rocket's distance with the radius each tick and reports "reached" to the challenge
 * once per setting of the mark.
 */
#include "game/components/forObjects/CheckpointMatkComponent.h"

#include "game/components/forObjects/OffClip.h"
#include "game/components/forObjects/WorldLinks.h"
#include "game/components/forObjects/WorldPlaces.h"
#include "platform/entity/Entity.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace velmorra {

void CheckpointMatkComponent::onTick(double) {
    const auto owner = entity();
    const auto rocket = WorldPlaces::rocket();
    const auto mark = owner ? WorldPlaces::of(*owner) : std::nullopt;
    if (_off || !rocket || !mark || (rocket->position() - *mark).length() >= RADIUS) {
        return;
    }
    // Set before the part plays, so later ticks in range return early. If playOff gives false, the
    // report goes out at once.
    _off = true;
    const auto reached = [] { WorldLinks::submitToChallenge("reached"); };
    if (!playOff(*owner, "Render", shared_from_this(), reached)) {
        reached();
    }
}

}  // namespace velmorra
