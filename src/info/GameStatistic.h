#pragma once

#include <cstdint>
#include <memory>

#include "info/parts/PartStats.h"
#include "info/parts/StatTotals.h"
#include "upg_ach_game/player/Statistic.h"

namespace velmorra {

/// Every counter of the game: the lasting records and counts the achievements watch, the money
/// balance, and the per-flight counters that make up one flight's earnings. Its rules turn each new
/// foot of a flight's best height and each tick of flight into money, raise the ace and good-weather
/// heights only while a flight is free of hits or lightning, and mark the first height above the
/// previous best once per flight.
///
/// Loads itself when made. Lasting statistics are saved under their names; per-flight ones never.
class GameStatistic : public Statistic {
  public:
    static constexpr const char* UNLOCK = "unlock";
    static constexpr const char* DAY = "day";
    static constexpr const char* MONEY = "money";
    static constexpr const char* SPACE_DIST = "space_dist";
    static constexpr const char* HEIGHT = "height";
    static constexpr const char* SPEED = "speed";
    static constexpr const char* MAX_TIME = "max_time";
    static constexpr const char* MONEY_GATHERED = "moneyG";
    static constexpr const char* FUEL_GATHERED = "fuelG";
    static constexpr const char* REPAIR_GATHERED = "repairG";
    static constexpr const char* MONEY_SPENT = "money_spent";
    static constexpr const char* TOTAL_GATHERED = "totalG";
    static constexpr const char* JOBS = "jobs";
    static constexpr const char* REACH_MARS = "reach_mars";
    static constexpr const char* LAND_MARS = "mars";
    static constexpr const char* UFO_DESTR = "ufoDestr";
    static constexpr const char* UFO_HIT = "ufoHit";
    static constexpr const char* ALLY_HIT = "allyHit";
    static constexpr const char* INTO_SPACE = "intosp";
    static constexpr const char* BLACK_HOLE = "blackHole";
    static constexpr const char* OBJ_HIT = "objHit";
    static constexpr const char* SPEED_GATES = "speed_gates";
    static constexpr const char* SHOCK = "shock";
    static constexpr const char* HIT = "hit";
    static constexpr const char* TIME = "time";
    static constexpr const char* MONEY_FOR_HEIGHT = "moneyForH";
    static constexpr const char* MONEY_FOR_CHECKPOINTS = "moneyForCh";
    static constexpr const char* MONEY_FOR_ACH = "moneyForAch";
    static constexpr const char* MONEY_FOR_PICKUPS = "moneyForPick";
    static constexpr const char* MONEY_FOR_MISC = "moneyForMisc";
    static constexpr const char* ACH = "ach";
    /// Heard by no statistic.
    static constexpr const char* BONUS = "bonus";

    /// Creates the 45 statistics and loads them.
    GameStatistic();

    /// The template's reset; then the record mark starts from the best height so far and the tick
    /// count from 0.
    void reset(bool full = false) override;

    /// The variables a flight sends every tick, found once.
    struct Channels {
        Channel height, speed, time, moneyForHeight;
    };
    const Channels& channels() const { return _channels; }

    /// The ticks of the current flight.
    std::int32_t realtime() const;
    void setRealtime(std::int32_t ticks);

    double chMaxHeight(double old, double height);
    double chMoneyForHeight(double old, double feet);
    double chMoneyForTime(double old, double ticks);
    double checkRecord(double old, double height);

    std::shared_ptr<Stat> unlocks, day, maxHeight, maxSpeed, maxFlightTime, moneyGathered, fuelGathered,
        repairGathered, moneySpent, totalImesGathered, jobs, reachMars, ufoHit, allyHit, intoSpace, blackHole;
    std::shared_ptr<Stat> _aceH, _goodWeatherH, _objHit, _speedGated, _maxHeight, _maxSpeed, _moneyGathered,
        _fuelGathered, _repairGathered, _heightRecord, _shockHit, _hit, _moneyForTime, _moneyForHeight,
        _moneyForCheckPoints, _moneyForAchievements, _moneyFromPickups, _moneyMisc;

  private:
    double checkAceH(double old, double height) const;
    double checkGoodWeatherH(double old, double height) const;
    /// The installed parts' money stat, which the flight's earnings are multiplied by every tick.
    double moneyStat(double defaultValue) const;

    Channels _channels;
    StatTotals::Reader _money{PartStats::MONEY};
    /// The tick count, held only in a transformed form.
    std::uint32_t _realtime = 0;
};

}  // namespace velmorra
