/*
 * Finds or creates a key's entry on first use. The other per-key calls go through that lookup, so
 * even asking whether a key is locked adds it to the set that load and save walk.
 */
#include "info/unlocks/UnlockManager.h"

namespace velmorra {

UnlockKeyInfo& UnlockManager::keyInfo(const std::string& key) {
    auto found = _data.find(key);
    if (found == _data.end()) {
        found = _data.emplace(key, UnlockKeyInfo(key)).first;
    }
    // Map entries do not move, so this reference outlasts later insertions.
    return found->second;
}

bool UnlockManager::isLocked(const std::string& key) {
    return keyInfo(key).isLocked();
}

void UnlockManager::unlock(const std::string& key) {
    keyInfo(key).unlock();
}

void UnlockManager::registerUnlockable(const std::string& key, UnlockableData data) {
    keyInfo(key).registerUnlockable(std::move(data));
}

void UnlockManager::load() {
    for (auto& [name, info] : _data) {
        info.load();
    }
}

void UnlockManager::save() {
    for (auto& [name, info] : _data) {
        info.save();
    }
}

}  // namespace velmorra
