#pragma once

#include <cstdint>
#include <string>

#include "upg_ach_game/player/Achievement.h"

namespace velmorra {

class XMLData;

/// An achievement read from a row of the achievements table: it watches one statistic and completes
/// once that reaches the row's threshold. Completion gives a bonus to one rocket stat, may open an
/// unlock key, adds the money reward to the flight's earnings and counts one achievement. A completed
/// achievement gives its bonus and opens its key again at every profile load, without paying again.
class XMLAchievement : public Achievement {
  public:
    /// `order`: the row's place in the table, which fixes where its bonus falls among the stat totals.
    XMLAchievement(const XMLData& row, std::int32_t order);

    /// Watches its statistic while it is open.
    void initStat(Statistic& statistic) override;
    /// x: the watched statistic's value, y: the threshold still to reach.
    platform::Point getProgress() const override;
    /// "$" and the money reward, or nothing when it pays none.
    std::string rewardText() const override { return reward > 0 ? "$" + std::to_string(reward) : ""; }
    std::string bonusText() const override { return bonusTxt; }

    std::string bonusTxt;
    std::int32_t reward = 0;

    double bonus() const { return _bonus; }
    const std::string& bonusStat() const { return _bonusStat; }
    const std::string& checkStatName() const { return _checkStatName; }
    const std::string& bonusItem() const { return _bonusItem; }

  protected:
    virtual void initFromXML(const XMLData& row);
    void updateValues() override;
    void onLevelUp() override;

  private:
    std::string _bonusStat;
    double _bonus = 0.0;
    std::string _checkStatName;
    std::string _bonusItem;
    std::int32_t _order;
};

}  // namespace velmorra
