#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "upg_ach_game/player/Upgrade.h"

namespace velmorra {

class XMLData;

/// An upgrade read from a row of the upgrades table: per level a cost, a description and a value of
/// one rocket stat. The upgrade gives that stat exactly its current level's value, level 0 included.
class XMLUpgrade : public Upgrade {
  public:
    /// `order`: the row's place in the table, which fixes where its values fall among the stat totals.
    static std::shared_ptr<XMLUpgrade> create(const XMLData& row, std::int32_t order);

    XMLUpgrade(std::string id, std::int32_t order);

    std::string description() const override;
    /// The purchase also counts the money spent.
    bool purchase() override;

    /// The value the upgrade gives its stat at a level; 0 when it has no stat.
    double valueAt(std::int32_t level) const;
    const std::string& stat() const { return _stat; }

  protected:
    virtual void initFromXML(const XMLData& row);
    void setValues() override;
    void updateValues() override;

    std::vector<std::string> _descriptions;
    /// The row's stat and its value per level.
    std::map<std::string, std::vector<double>> _stats;

  private:
    void creditStat() const;

    std::string _stat;
    std::int32_t _order;
};

}  // namespace velmorra
