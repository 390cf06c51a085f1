#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "info/unlocks/UnlockableData.h"

namespace velmorra {

/// One named gate and its state, saved under its own name.
class UnlockKeyInfo {
  public:
    static constexpr std::int32_t STATE_LOCKED = 0;
    /// Open; its announcement not yet shown.
    static constexpr std::int32_t STATE_UNLOCKED_MSG = 1;
    /// Open and announced.
    static constexpr std::int32_t STATE_UNLOCKED = 2;

    /// Reads its state at once.
    explicit UnlockKeyInfo(std::string key);

    bool isLocked() const { return state == STATE_LOCKED; }
    /// A locked key opens with its announcement pending; an open one stays as it is.
    void unlock();
    void load();
    void save() const;
    void registerUnlockable(UnlockableData data) { unlockable = std::move(data); }
    const std::string& key() const { return _key; }

    std::int32_t state = STATE_LOCKED;
    std::optional<UnlockableData> unlockable;

  private:
    std::string _key;
};

}  // namespace velmorra
