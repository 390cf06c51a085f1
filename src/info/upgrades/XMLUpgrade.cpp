/*
 * Builds an upgrade from a table row and keeps its contribution to the rocket's stat totals in
 * step with its level. The row fills parallel lists of costs, descriptions and stat values, all
 * indexed by level. Both value hooks end in creditStat, which hands the current level's value to
 * the current PartsManager under this row's order.
 */
#include "info/upgrades/XMLUpgrade.h"

#include "info/GameStatistic.h"
#include "info/parts/PartsManager.h"
#include "support/data/XMLData.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/PlayerInfo.h"

namespace velmorra {

std::shared_ptr<XMLUpgrade> XMLUpgrade::create(const XMLData& row, std::int32_t order) {
    auto upgrade = std::make_shared<XMLUpgrade>(row.name(), order);
    upgrade->initFromXML(row);
    return upgrade;
}

XMLUpgrade::XMLUpgrade(std::string id, std::int32_t order) : Upgrade(std::move(id)), _order(order) {}

void XMLUpgrade::initFromXML(const XMLData& row) {
    name = row.getParam("name", "noname").toText();
    _stat = row.getParam("stat", "").toText();
    if (_stat.empty()) {
        Zylo::log("ERROR: stat is not set for upgrade " + _name);
    }
    // Null for a row without a stat: costs and descriptions are still read, but no values are kept
    // and creditStat does nothing.
    std::vector<double>* values = _stat.empty() ? nullptr : &_stats[_stat];
    _levels.clear();
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(row.lenght()); ++i) {
        const XMLData level = *row.getTableAt(i);
        _levels.push_back(level.getParam("cost", 0).toInt());
        _descriptions.push_back(level.getParam("descr", "").toText());
        if (values != nullptr) {
            values->push_back(level.getParam("data0", 0).toNumber());
        }
    }
    if (_levels.empty()) {
        // A row without levels still has the level every upgrade starts at.
        _levels.push_back(0);
        // Keeps description() valid at level 0, where at() would throw on an empty list; the
        // values stay empty, and valueAt answers 0 for them.
        _descriptions.emplace_back();
    }
}

std::string XMLUpgrade::description() const {
    return _descriptions.at(static_cast<std::size_t>(_curLevel));
}

bool XMLUpgrade::purchase() {
    // Read before the base purchase, so the amount reported as spent is the price as it stood
    // beforehand.
    const std::int32_t cost = upgradeCost();
    if (!Upgrade::purchase()) {
        return false;
    }
    Zylo::playerInfo()->statictic->sendVar(GameStatistic::MONEY_SPENT, cost);
    return true;
}

double XMLUpgrade::valueAt(std::int32_t level) const {
    const auto found = _stats.find(_stat);
    if (found == _stats.end() || level < 0 || static_cast<std::size_t>(level) >= found->second.size()) {
        return 0.0;
    }
    return found->second[static_cast<std::size_t>(level)];
}

void XMLUpgrade::setValues() {
    creditStat();
}

void XMLUpgrade::updateValues() {
    creditStat();
}

void XMLUpgrade::creditStat() const {
    const auto parts = PartsManager::instance();
    if (parts && !_stat.empty()) {
        // Replaces instead of adding, since table values are full amounts per level: going from 10
        // to 15 leaves 15, not 25, and repeated calls change nothing.
        parts->setStat({PartsManager::Origin::Upgrade, _order}, _stat, valueAt(_curLevel));
    }
}

}  // namespace velmorra
