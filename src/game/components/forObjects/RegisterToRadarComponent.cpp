/*
 * Pushes the entity's current place to the radar on each tick; an entity without a place adds no
 * blip for that tick.
 */
#include "game/components/forObjects/RegisterToRadarComponent.h"

#include "game/components/forObjects/WorldLinks.h"
#include "game/components/forObjects/WorldPlaces.h"
#include "platform/entity/Entity.h"

namespace velmorra {

void RegisterToRadarComponent::onTick(double) {
    if (const auto owner = entity()) {
        if (const auto place = WorldPlaces::of(*owner)) {
            WorldLinks::pushRadar(_type, *place);
        }
    }
}

}  // namespace velmorra
