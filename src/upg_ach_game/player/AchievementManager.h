#pragma once

#include <memory>
#include <string>
#include <vector>

#include "upg_ach_game/player/Achievement.h"

namespace platform {
class DisplayObjectContainer;
}

namespace velmorra {

class Statistic;

/// The profile's achievements, in table order. Each bulk call visits them in that order.
class AchievementManager {
  public:
    using List = std::vector<std::shared_ptr<Achievement>>;

    /// Takes the list and loads every achievement.
    explicit AchievementManager(List achievements);

    void initStat(Statistic& statistic);
    void save();
    void load();
    void activate(platform::DisplayObjectContainer& container);
    void deactivate();
    void activateCallback(const Achievement::Callback& callback);
    void deactivateCallback();
    void activateMouseActions(const Achievement::MouseAction& over = nullptr,
                              const Achievement::MouseAction& leave = nullptr);
    void deactivateMouseActions();
    /// The first achievement with the id, or null.
    std::shared_ptr<Achievement> getAchievementById(const std::string& id) const;

    const List& list() const { return _list; }

  private:
    List _list;
};

}  // namespace velmorra
