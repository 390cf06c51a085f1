#pragma once

#include <memory>

namespace velmorra {

class AchievementManager;
class Statistic;
class UpgradeManager;

/// The template's player profile: the statistics, the upgrades and the achievements, read from and
/// written to the save store in a fixed order. Built and first loaded by the template core; later
/// loads keep the same members and only read their state again.
class PlayerInfo {
  public:
    /// True until the first save: leads a new player to the start comics.
    static constexpr const char* NEW_GAME_KEY = "newgame";

    virtual ~PlayerInfo() = default;

    /// Makes each member through the factory the first time, reloads it afterwards; then hooks the
    /// achievements to the statistics.
    virtual void load();
    /// Writes the members into the save store and the store to the device.
    virtual void save();

    std::shared_ptr<Statistic> statictic;
    std::shared_ptr<UpgradeManager> upgrades;
    std::shared_ptr<AchievementManager> ach;
};

}  // namespace velmorra
