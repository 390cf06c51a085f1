/*
 * Checks the owner's offset from the camera each tick until it is far enough to be queued for
 * destruction.
 */
#include "game/components/forObjects/DeleteOnLeavingZoneComponent.h"

#include <cmath>

#include "game/components/forObjects/WorldPlaces.h"
#include "game/components/gameHelpers/EntityDestroyerComponent.h"
#include "platform/entity/Entity.h"
#include "settings/GameSettings.h"

namespace velmorra {

void DeleteOnLeavingZoneComponent::onTick(double) {
    const auto owner = entity();
    const auto place = owner ? WorldPlaces::of(*owner) : std::nullopt;
    if (!place) {
        return;
    }
    const platform::Point offset = *place - WorldPlaces::camera();
    // Each axis is tested alone: an offset of (600, 600) stays, (701, 0) goes.
    if (std::abs(offset.x) > GameSettings::DELETE_DISTANCE ||
        std::abs(offset.y) > GameSettings::DELETE_DISTANCE) {
        EntityDestroyerComponent::queue(owner->name());
        // Taking itself off keeps the name from being queued again.
        owner->removeComponent(*this);
    }
}

}  // namespace velmorra
