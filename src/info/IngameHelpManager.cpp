/*
 * Copies the hint flags between the save store and `data`, with false as the default.
 */
#include "info/IngameHelpManager.h"

#include "support/data/UserData.h"
#include "upg_ach_game/player/StoredValues.h"

namespace velmorra {

void IngameHelpManager::load() {
    for (const char* key : kKeys) {
        data[key] = stored::flag(key, false);
    }
}

void IngameHelpManager::save() const {
    for (const char* key : kKeys) {
        // A lookup with find leaves the map unchanged in this const method; an absent key is saved
        // as false.
        const auto found = data.find(key);
        UserData::instance().setData(key, found != data.end() && found->second);
    }
}

}  // namespace velmorra
