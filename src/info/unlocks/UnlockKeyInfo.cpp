#include "info/unlocks/UnlockKeyInfo.h"

#include <algorithm>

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
    state = std::clamp(stored::integer(_key, STATE_LOCKED), STATE_LOCKED, STATE_UNLOCKED);
}

void UnlockKeyInfo::save() const {
    UserData::instance().setData(_key, state);
}

}  // namespace velmorra
