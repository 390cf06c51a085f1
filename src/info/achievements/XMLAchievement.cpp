/*
 * Turns a table row into an achievement that listens to one statistic of the player's profile.
 * initStat hooks the inherited check to that statistic, onLevelUp unhooks it and books the reward,
 * and updateValues hands the bonus to the parts manager and opens the unlock key.
 */
#include "info/achievements/XMLAchievement.h"

#include <cmath>

#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/parts/PartsManager.h"
#include "info/unlocks/UnlockManager.h"
#include "support/data/XMLData.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/PlayerInfo.h"

namespace velmorra {

XMLAchievement::XMLAchievement(const XMLData& row, std::int32_t order)
    : Achievement(row.name()), _order(order) {
    initFromXML(row);
}

void XMLAchievement::initFromXML(const XMLData& row) {
    name = row.getParam("name", "Noname").toText();
    description = row.getParam("descr", "About").toText();
    bonusTxt = row.getParam("rewardTxt", "No bonus").toText();
    reward = row.getParam("reward", 0).toInt();
    _bonusStat = row.getParam("stat", "fuel").toText();
    const double bonus = row.getParam("bonus", 0).toNumber();
    // NaN or infinity becomes 0, so a bad cell cannot spoil the stat totals.
    _bonus = std::isfinite(bonus) ? bonus : 0.0;
    _checkStatName = row.getParam("checkStat", "").toText();
    // Appends instead of replacing, so a second call on the same object would leave two
    // thresholds.
    _levels.push_back(row.getParam("checkValue", 0).toInt());
    _bonusItem = row.getParam("item", "").toText();
}

void XMLAchievement::initStat(Statistic& statistic) {
    if (!isComplete()) {
        statistic.addCallback(_checkStatName, shared_from_this(), &Achievement::check);
    }
}

platform::Point XMLAchievement::getProgress() const {
    const auto& statistic = Zylo::playerInfo()->statictic;
    const auto watched = statistic ? statistic->getStatByName(_checkStatName) : nullptr;
    return {watched ? watched->getValue() : 0.0, static_cast<double>(upgradeCost())};
}

void XMLAchievement::updateValues() {
    if (_curLevel == 0) {
        return;
    }
    if (const auto parts = PartsManager::instance(); parts && !_bonusStat.empty()) {
        // The share is keyed by origin and row order and set, not added, so repeating this at a
        // load does not stack the bonus.
        parts->setStat({PartsManager::Origin::Achievement, _order}, _bonusStat, _bonus);
    }
    if (!_bonusItem.empty()) {
        RocketInfo::info().unlocks->unlock(_bonusItem);
    }
}

void XMLAchievement::onLevelUp() {
    Statistic& statistic = *Zylo::playerInfo()->statictic;
    // Removed through the Achievement base, matching the member function that initStat registered.
    statistic.removeCallback(_checkStatName, static_cast<Achievement*>(this), &Achievement::check);
    statistic.sendVar(GameStatistic::MONEY_FOR_ACH, reward);
    statistic.sendVar(GameStatistic::ACH, 1);
}

}  // namespace velmorra
