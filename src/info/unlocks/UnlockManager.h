#pragma once

#include <map>
#include <string>

#include "info/unlocks/UnlockKeyInfo.h"

namespace velmorra {

/// The registry of unlock keys. A key becomes known the first time anything names it, reads its state
/// from the save store then, and stays known for the run, so it is saved and reloaded with the rest.
class UnlockManager {
  public:
    bool isLocked(const std::string& key);
    void unlock(const std::string& key);
    void registerUnlockable(const std::string& key, UnlockableData data);
    /// Every known key reads its state again.
    void load();
    void save();

    UnlockKeyInfo& keyInfo(const std::string& key);

  private:
    std::map<std::string, UnlockKeyInfo, std::less<>> _data;
};

}  // namespace velmorra
