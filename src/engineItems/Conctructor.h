#pragma once

#include "upg_ach_game/ZyloConstructor.h"

namespace velmorra {

/// The game's factory: the template's objects with the game's own classes put in: the profile, the
/// statistics, the upgrades and achievements read from the embedded tables, the pop-ups and the
/// game's menu, flight and shop screens.
class Conctructor : public ZyloConstructor {
  public:
    /// One upgrade per row of the upgrades table; a row with a `hidden` key other than "0" is hidden.
    std::vector<std::shared_ptr<Upgrade>> upgradesVector() override;
    /// One achievement per row of the achievements table.
    std::vector<std::shared_ptr<Achievement>> achievementsVector() override;
    std::shared_ptr<Statistic> statistic() override;
    std::shared_ptr<PlayerInfo> playerInfo() override;
    std::shared_ptr<AchMessenger> messenger() override;
    std::shared_ptr<BasicScreen> mainMenuScreen() override;
    /// The shop.
    std::shared_ptr<BasicScreen> upgradesScreen() override;
    /// The flight's screen, with the game's flight controller.
    std::shared_ptr<BasicScreen> gameScreen() override;
};

}  // namespace velmorra
