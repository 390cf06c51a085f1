/*
 * Sends the stored statistic through count() with its default value of 1.
 */
#include "game/components/forObjects/SendOnceOnHitComponent.h"

#include "game/components/forObjects/WorldLinks.h"

namespace velmorra {

void SendOnceOnHitComponent::act() {
    WorldLinks::count(_stat);
}

}  // namespace velmorra
