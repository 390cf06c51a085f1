#pragma once

#include <memory>
#include <vector>

#include "upg_ach_game/player/Upgrade.h"

namespace platform {
class DisplayObjectContainer;
}

namespace velmorra {

/// The profile's upgrades, in table order. Each bulk call visits them in that order.
class UpgradeManager {
  public:
    using List = std::vector<std::shared_ptr<Upgrade>>;

    /// Takes the list and loads every upgrade.
    explicit UpgradeManager(List upgrades);

    void save();
    void load();
    void activate(platform::DisplayObjectContainer& container, const Upgrade::Callback& callback = nullptr);
    void deactivate();
    void activateOverOut(const Upgrade::Callback& over = nullptr, const Upgrade::Callback& out = nullptr);
    void deactivateOverOut();

    const List& list() const { return _list; }
    /// The first upgrade with the id, or null.
    std::shared_ptr<Upgrade> getUpgradeById(const std::string& id) const;

  private:
    List _list;
};

}  // namespace velmorra
