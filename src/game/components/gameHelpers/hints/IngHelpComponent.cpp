/*
 * Chooses the hint class from the flag key and passes the key on, where it becomes type(). The
 * result is not yet attached to anything; the caller adds it to an entity. An unknown key is no
 * error and yields the plain hint.
 */
#include "game/components/gameHelpers/hints/IngHelpComponent.h"

#include "game/components/gameHelpers/hints/PickupIngHelpComponent.h"
#include "game/components/gameHelpers/hints/SpeedUpIngHelpComponent.h"
#include "info/IngameHelpManager.h"

namespace velmorra {

std::shared_ptr<IngHelpComponent> IngHelpComponent::create(const std::string& key) {
    if (key == IngameHelpManager::MONEY || key == IngameHelpManager::FUEL ||
        key == IngameHelpManager::REPAIR) {
        return std::make_shared<PickupIngHelpComponent>(key);
    }
    if (key == IngameHelpManager::SPEEDUP) {
        return std::make_shared<SpeedUpIngHelpComponent>(key);
    }
    return std::make_shared<IngHelpComponent>(key);
}

}  // namespace velmorra
