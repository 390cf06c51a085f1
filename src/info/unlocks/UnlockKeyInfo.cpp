#include "info/unlocks/UnlockKeyInfo.h"

#include "support/data/UserData.h"
#include "upg_ach_game/player/StoredValues.h"

namespace velmorra {

UnlockKeyInfo::UnlockKeyInfo(std::string key) : _key(std::move(key)) {
    load();
}

void UnlockKeyInfo::unlock() {
    if (state == STATE_LOCKED) {
        state = STATE_UNLOCKED_MSG;
    }
}

void UnlockKeyInfo::load() {
    const std::int32_t held = stored::integer(_key, STATE_LOCKED);
    // Any number but 0 opens the key; one the game never writes reads as open and announced.
    const bool known = held == STATE_LOCKED || held == STATE_UNLOCKED_MSG || held == STATE_UNLOCKED;
    state = known ? held : STATE_UNLOCKED;
}

void UnlockKeyInfo::save() const {
    UserData::instance().setData(_key, state);
}

}  // namespace velmorra
