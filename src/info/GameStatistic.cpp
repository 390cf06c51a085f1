/*
 * Builds the game's statistics from one table, whose rows pair a variable with the rule that
 * merges a sent value into the old one. The constructor turns the rows into statistics, finds the
 * channels, sets the tick count and then loads. Height feeds five statistics, and the per-flight
 * best among them sends its newly gained feet on to the height-money statistic. The ace,
 * good-weather and record rules depend on per-flight state, so reset() has to come between
 * flights.
 */
#include "info/GameStatistic.h"

#include <limits>

#include "game/components/gameHelpers/LibraryClip.h"
#include "game/components/gui/UIComponent.h"
#include "game/components/misc/ShowLinesComponent.h"
#include "info/checkpoints/HeightMoneyFactor.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartTypes.h"
#include "info/parts/PartsManager.h"
#include "platform/core/Numbers.h"
#include "platform/entity/EntityRegistry.h"
#include "settings/GameSettings.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

namespace {

constexpr double kTicksPerSecond = 30.0;
constexpr const char* kNewRecordSound = "lib.sounds.NewRecordSnd";
constexpr const char* kNewRecordMessage = "lib.messages.NewRecordMov";

// The tick count is kept as (count + offset) * factor in 32-bit arithmetic; the factor is odd, so its
// inverse undoes it exactly for every count.
constexpr std::uint32_t kRealtimeOffset = 0x5A17C3E9u;
constexpr std::uint32_t kRealtimeFactor = 0x2545F491u;

// Works modulo 2^32 and needs an odd argument, since an even one has no inverse there. The square
// of an odd number is 1 modulo 8, so the number itself is a start with 3 correct bits; the steps
// give 6, 12, 24 and 48, which covers all 32. For 3, the first step gives 3 * (2 - 9) = -21, and 3
// * -21 = -63 is 1 modulo 64.
constexpr std::uint32_t inverseOf(std::uint32_t odd) {
    std::uint32_t inverse = odd;  // Newton's steps double the correct low bits each time.
    for (int i = 0; i < 5; ++i) {
        inverse *= 2u - odd * inverse;
    }
    return inverse;
}
constexpr std::uint32_t kRealtimeInverse = inverseOf(kRealtimeFactor);
static_assert(kRealtimeFactor * kRealtimeInverse == 1u);

// A new value here also needs its own case in the constructor's switch, which has no default.
enum class Rule { Summ, Max, Ace, GoodWeather, FlightHeight, Record, TimeMoney, HeightMoney };

struct Row {
    // The member that receives the statistic, or nullptr when the class keeps no pointer of its
    // own to it.
    std::shared_ptr<Stat> GameStatistic::*field;
    const char* variable;
    const char* name;
    Rule rule;
    // True for a counter of one flight, which is not saved; false for a lasting one, which is.
    bool perFlight;
};

using G = GameStatistic;

// In creation order, which is also the order a variable feeds its statistics.
const Row kRows[] = {
    {&G::unlocks, G::UNLOCK, "st_unlock", Rule::Max, false},
    {&G::day, G::DAY, "st_day", Rule::Summ, false},
    {&G::upgradeResuorse, G::MONEY, "st_upgrRes", Rule::Summ, false},
    {nullptr, G::SPACE_DIST, "st_spaceDist", Rule::Summ, false},
    {&G::maxHeight, G::HEIGHT, "st_maxH", Rule::Max, false},
    {&G::maxSpeed, G::SPEED, "st_maxSp", Rule::Max, false},
    {&G::maxFlightTime, G::MAX_TIME, "st_maxTime", Rule::Max, false},
    {&G::moneyGathered, G::MONEY_GATHERED, "st_maxMoneyG", Rule::Summ, false},
    {&G::fuelGathered, G::FUEL_GATHERED, "st_maxFuelG", Rule::Summ, false},
    {&G::repairGathered, G::REPAIR_GATHERED, "st_maxRepairG", Rule::Summ, false},
    {&G::moneySpent, G::MONEY_SPENT, "st_moneySpent", Rule::Summ, false},
    {&G::totalImesGathered, G::TOTAL_GATHERED, "st_totalG", Rule::Summ, false},
    {&G::jobs, G::JOBS, "st_job", Rule::Summ, false},
    {&G::reachMars, G::REACH_MARS, "st_reachMars", Rule::Summ, false},
    {nullptr, G::LAND_MARS, "st_landMars", Rule::Summ, false},
    {nullptr, G::UFO_DESTR, "st_ufoDestr", Rule::Summ, false},
    {&G::ufoHit, G::UFO_HIT, "st_ufoHit", Rule::Summ, false},
    {&G::allyHit, G::ALLY_HIT, "st_allyHit", Rule::Summ, false},
    {&G::intoSpace, G::INTO_SPACE, "st_intoSp", Rule::Summ, false},
    {&G::_aceH, G::HEIGHT, "st_aceH", Rule::Ace, false},
    {&G::_goodWeatherH, G::HEIGHT, "st_goodwH", Rule::GoodWeather, false},
    {&G::blackHole, G::BLACK_HOLE, "st_blackHole", Rule::Summ, false},
    {&G::_objHit, G::OBJ_HIT, "st_objHit", Rule::Summ, true},
    {&G::_speedGated, G::SPEED_GATES, "st_flSpGate", Rule::Summ, true},
    {&G::_maxHeight, G::HEIGHT, "st_flHeight", Rule::FlightHeight, true},
    {&G::_maxSpeed, G::SPEED, "st_flSpeed", Rule::Max, true},
    {&G::_moneyGathered, G::MONEY_GATHERED, "st_flMonG", Rule::Summ, true},
    {&G::_fuelGathered, G::FUEL_GATHERED, "st_flFuelG", Rule::Summ, true},
    {&G::_repairGathered, G::REPAIR_GATHERED, "st_flRepG", Rule::Summ, true},
    {&G::_heightRecord, G::HEIGHT, "st_fRecord", Rule::Record, true},
    {&G::_shockHit, G::SHOCK, "st_fShock", Rule::Summ, true},
    {&G::_hit, G::HIT, "st_fHit", Rule::Summ, true},
    {&G::_moneyForTime, G::TIME, "st_fMoneyForTime", Rule::TimeMoney, true},
    {&G::_moneyForHeight, G::MONEY_FOR_HEIGHT, "st_fMoneyForHeight", Rule::HeightMoney, true},
    {&G::_moneyForCheckPoints, G::MONEY_FOR_CHECKPOINTS, "st_fForCheckpoints", Rule::Summ, true},
    {&G::_moneyForAchievements, G::MONEY_FOR_ACH, "st_fmoneyForAch", Rule::Summ, true},
    {&G::_moneyFromPickups, G::MONEY_FOR_PICKUPS, "st_moneyForPick", Rule::Summ, true},
    {&G::_moneyMisc, G::MONEY_FOR_MISC, "st_moneyMisc", Rule::Summ, true},
    {nullptr, G::ACH, "st_ach", Rule::Summ, false},
    {nullptr, PartTypes::HEAD, "st_heads", Rule::Summ, false},
    {nullptr, PartTypes::BODY, "st_bodies", Rule::Summ, false},
    {nullptr, PartTypes::FINS, "st_fins", Rule::Summ, false},
    {nullptr, PartTypes::ENGINES, "st_engines", Rule::Summ, false},
    {nullptr, PartTypes::BOOSTERS, "st_boosters", Rule::Summ, false},
    {nullptr, PartTypes::MISC, "st_misc", Rule::Summ, false},
};

/// The running flight's display announces the record and takes the old record's marks away, from its
/// height bar and from across the world; outside a flight there is nothing to show.
void showRecord() {
    const auto ui = platform::lookup<UIComponent>("game", "ui");
    if (!ui) {
        return;
    }
    ui->addMessage(libraryClip(kNewRecordMessage));
    ui->hideRecord();
    // The lines are looked up apart from the display, so the message still appears when there are
    // none.
    if (const auto lines = platform::lookup<ShowLinesComponent>("game", "lines")) {
        lines->hideRecord();
    }
}

}  // namespace

GameStatistic::GameStatistic() {
    for (const Row& row : kRows) {
        Stat::Rule rule;
        switch (row.rule) {
            case Rule::Summ:
                rule = Stat::summ;
                break;
            case Rule::Max:
                rule = Stat::max;
                break;
            case Rule::Ace:
                // This rule and the five below capture `this`, so the object must stay alive for
                // as long as its statistics are fed.
                rule = [this](double a, double b) { return checkAceH(a, b); };
                break;
            case Rule::GoodWeather:
                rule = [this](double a, double b) { return checkGoodWeatherH(a, b); };
                break;
            case Rule::FlightHeight:
                rule = [this](double a, double b) { return chMaxHeight(a, b); };
                break;
            case Rule::Record:
                rule = [this](double a, double b) { return checkRecord(a, b); };
                break;
            case Rule::TimeMoney:
                rule = [this](double a, double b) { return chMoneyForTime(a, b); };
                break;
            case Rule::HeightMoney:
                rule = [this](double a, double b) { return chMoneyForHeight(a, b); };
                break;
        }
        auto stat = createStat(row.variable, std::move(rule), row.name, row.perFlight, 0.0, !row.perFlight);
        if (row.field != nullptr) {
            this->*row.field = std::move(stat);
        }
    }
    // The height rule sends through these channels, so they have to be found before any height is
    // fed.
    _channels = {channel(HEIGHT), channel(SPEED), channel(TIME), channel(MONEY_FOR_HEIGHT)};
    // The field's initial 0 is not the transformed form of a zero count, so the count must be set
    // before it is read.
    setRealtime(0);
    load();
}

void GameStatistic::reset(bool full) {
    Statistic::reset(full);
    // The mark is set after the base reset, so that the best height is what remains in it. With a
    // best of 5000, the next flight's record falls at the first height above 5000.
    _heightRecord->initValue(maxHeight->getValue());
    setRealtime(0);
}

// Undoes setRealtime in reverse order, first the factor and then the offset. Unsigned arithmetic
// wraps, so overflow on the way loses nothing.
std::int32_t GameStatistic::realtime() const {
    return static_cast<std::int32_t>(_realtime * kRealtimeInverse - kRealtimeOffset);
}

void GameStatistic::setRealtime(std::int32_t ticks) {
    _realtime = (static_cast<std::uint32_t>(ticks) + kRealtimeOffset) * kRealtimeFactor;
}

// Once a hit is counted the old height stands, though heights reached earlier in the flight are
// kept. It reads `_hit`, whose row comes later in the table than the ace height's, so the rule
// must not run until the constructor has made them all.
double GameStatistic::checkAceH(double old, double height) const {
    return height > old && _hit->getValue() == 0.0 ? height : old;
}

double GameStatistic::checkGoodWeatherH(double old, double height) const {
    return height > old && _shockHit->getValue() == 0.0 ? height : old;
}

// Pays for each foot once: from a best of 120, a height of 125 sends 5, a fall to 110 sends
// nothing, and 127 then sends 2. The value returned is the same whole number the payment was
// measured to, so the next difference starts exactly where this one ended.
double GameStatistic::chMaxHeight(double old, double height) {
    if (!(height > old)) {
        return old;
    }
    const double feet = platform::toInt32(height);
    send(_channels.moneyForHeight, feet - old);
    return feet;
}

// Without a parts manager the caller's default stands in: 1 leaves height money unscaled, while 0
// makes flight time earn nothing.
double GameStatistic::moneyStat(double defaultValue) const {
    const auto parts = PartsManager::instance();
    return parts ? parts->getStat(_money, defaultValue) : defaultValue;
}

// The factor is read at each call, so a change to it affects the feet still to come and not money
// already added.
double GameStatistic::chMoneyForHeight(double old, double feet) {
    return old + feet * moneyStat(1.0) * GameSettings::MONEY_PER_FEET * HeightMoneyFactor::instance().value;
}

// The money stat acts as an amount per second: with a stat of 2, 60 ticks add 60 * 2 / 30 = 4.
double GameStatistic::chMoneyForTime(double old, double ticks) {
    return old + ticks * moneyStat(0.0) / kTicksPerSecond;
}

// Compares with its own mark, not with maxHeight, which the same height has already raised because
// its row comes first.
double GameStatistic::checkRecord(double old, double height) {
    if (!(height > old)) {
        return old;
    }
    // An old mark of 0 means there was no earlier height to beat, so the first one passes without
    // sound or message.
    if (old > 0.0) {
        SoundManager::instance().add(kNewRecordSound, SoundManager::SFX);
        showRecord();
    }
    // No height can exceed this mark, so the record is announced at most once until reset() sets
    // it again.
    return std::numeric_limits<double>::max();
}

}  // namespace velmorra
