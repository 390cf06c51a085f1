#pragma once

#include <memory>

#include "upg_ach_game/player/PlayerInfo.h"

namespace velmorra {

class ChallengesManager;
class ChechpointsManager;
class GameStatistic;
class IngameHelpManager;
class PartsManager;
class UnlockManager;

/// The game's player profile: the template's statistics, upgrades and achievements, plus the rocket's
/// parts, the height checkpoints, the challenges, the unlock keys, the hint flags and the player's
/// settings. It alone fixes the order in which the player's state is read from and written to the
/// save store.
class RocketInfo : public PlayerInfo {
  public:
    /// The run's profile, built and loaded on first use.
    static RocketInfo& info();
    /// The profile's statistics.
    static GameStatistic& statistic();

    /// The profile and its statistics for a part of the flight that reads them every tick: found on first
    /// use, then kept, as both stay the same objects for the whole run.
    class Link {
      public:
        RocketInfo& info() {
            if (_info == nullptr) {
                _info = &RocketInfo::info();
            }
            return *_info;
        }
        GameStatistic& statistic() {
            if (_statistic == nullptr) {
                _statistic = &RocketInfo::statistic();
            }
            return *_statistic;
        }

      private:
        RocketInfo* _info = nullptr;
        GameStatistic* _statistic = nullptr;
    };

    /// The first load builds every member, later loads read their state again.
    void load() override;
    void save() override;

    std::shared_ptr<PartsManager> parts;
    std::shared_ptr<ChechpointsManager> checkpt;
    std::shared_ptr<ChallengesManager> challenges;
    std::shared_ptr<UnlockManager> unlocks;
    std::shared_ptr<IngameHelpManager> ingHelp;
};

}  // namespace velmorra
