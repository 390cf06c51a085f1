/*
 * Credits amounts to the shared stat totals and turns a raw total into the factor or amount the
 * flight uses. Writers name the source of each amount, so one source can be replaced or withdrawn
 * without disturbing the rest. On the way out, getStatValue fetches the total and calcStat picks a
 * formula by stat name, asking getStat for a second stat where a modifier applies.
 */
#include <cmath>
#include <string>

#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "settings/GameSettings.h"
#include "support/data/Value.h"

namespace velmorra {

namespace {
/// Stats given in percent of a base of 100.
constexpr double kPercentBase = 100.0;
constexpr double kPercent = 0.01;

bool isOneOf(const std::string& stat, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (stat == name) {
            return true;
        }
    }
    return false;
}
}  // namespace

double PartsManager::getStat(const std::string& stat, double defaultValue) const {
    return _totalStats.total(stat).value_or(defaultValue);
}

// A missing or zero total skips calcStat, so the caller's default comes back with no formula or
// modifier applied to it.
double PartsManager::getStatValue(const std::string& stat, double defaultValue) const {
    const auto total = _totalStats.total(stat);
    return total ? calcStat(stat, *total) : defaultValue;
}

void PartsManager::addStat(const std::string& stat, double value) {
    _totalStats.add({Origin::Base, 0}, stat, value);
}

void PartsManager::addStat(Source source, const std::string& stat, double value) {
    _totalStats.add(source, stat, value);
}

void PartsManager::setStat(Source source, const std::string& stat, double value) {
    _totalStats.set(source, stat, value);
}

void PartsManager::creditPart(Source source, const BasePart& part) {
    for (const auto& [stat, text] : part.getListOfStats()) {
        _totalStats.add(source, stat, Value(text).toNumber());
    }
}

void PartsManager::creditMisc() {
    // Sources are numbered by list position, and positions shift when a part leaves; without this
    // removal, creditPart would add onto the old amounts.
    _totalStats.removeOrigin(Origin::Misc);
    for (std::size_t i = 0; i < _misc.size(); ++i) {
        creditPart({Origin::Misc, static_cast<std::int32_t>(i)}, *_misc[i]);
    }
}

double PartsManager::calcStat(const std::string& stat, double total) const {
    using S = PartStats;
    // Climbs towards the maximum without reaching it: a total of 100 lands halfway between the
    // limits, 300 at three quarters.
    if (stat == S::AIR_RESIST) {
        return GameSettings::MIN_AIR_RESIST +
               (GameSettings::MAX_AIR_RESIST - GameSettings::MIN_AIR_RESIST) * total / (kPercentBase + total);
    }
    // A shrinking factor: a total of 100 gives 0.5, 300 gives 0.25.
    if (isOneOf(stat, {S::SHOCK_RESIST, S::B_FUEL_COST, S::SOLAR, S::FUEL_COST})) {
        return kPercentBase / (kPercentBase + total);
    }
    // The modifier's raw total is itself the multiplier, and 1.0 stands in when there is none.
    if (isOneOf(stat, {S::B_POWER, S::B_FUEL})) {
        return total * getStat(S::BOOSTER_MOD, 1.0);
    }
    if (stat == S::FUEL) {
        return total * getStat(S::FUEL_MOD, 1.0);
    }
    if (stat == S::WEIGHT) {
        return total * getStat(S::WEIGHT_MOD, 1.0);
    }
    if (isOneOf(stat, {S::GATHER, S::GATHER_POWER})) {
        return total * getStat(S::GATHER_MOD, 1.0);
    }
    if (stat == S::HP) {
        return total * getStat(S::HP_MOD, 1.0);
    }
    // Percent on top of one: 25 gives 1.25, while the discount below turns 25 into 0.75.
    if (isOneOf(stat, {S::REFUELING, S::REPAIR, S::MONEY_GATH, S::BLHOLE_DMG})) {
        return 1.0 + total * kPercent;
    }
    if (stat == S::DISCOUNT) {
        return 1.0 - total * kPercent;
    }
    return total;
}

}  // namespace velmorra
