/*
 * Decides once per run whether to ask for a rating. `Init` opens the record, counts the launch and
 * the days, and fixes `_readyToRate`; `ShowRate` relies on that result, so it must come after. The
 * answer goes through `onAnswer` into the record, which `onBackground` writes out if changes are
 * pending.
 */
#include "MobileData/RateGame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "MobileData/ServiceSettings.h"
#include "platform/core/Numbers.h"
#include "platform/device/Calendar.h"
#include "platform/device/Device.h"
#include "platform/display/Event.h"

namespace velmorra {

namespace {

constexpr const char* kDateField = "date";
constexpr const char* kRatedField = "GameRated";
constexpr const char* kCountField = "launchCount";
constexpr const char* kFirstTimeField = "Firstime";

constexpr double kMillisecondsPerDay = 24.0 * 60 * 60 * 1000;

constexpr const char* kTitle = "Rate Us!";
constexpr const char* kMessage = "Did you enjoy our game? We really appreciate if you rate us";
constexpr const char* kRate = "Rate";
constexpr const char* kAskLater = "Ask Later";

/// A record's whole number brought within [lowest, highest], which holds 0: an edited or damaged record
/// can hold any, past the 64-bit range too.
std::int64_t storedWhole(const nlohmann::json& field, std::int64_t lowest, std::int64_t highest) {
    // Read unsigned first, because a value past the signed range would turn negative:
    // 18446744073709551615 would read as -1, but here gives `highest`. No lower check is needed,
    // as `lowest` is never above 0.
    if (field.is_number_unsigned()) {
        const auto value = field.get<std::uint64_t>();
        return value > static_cast<std::uint64_t>(highest) ? highest : static_cast<std::int64_t>(value);
    }
    return std::clamp(field.get<std::int64_t>(), lowest, highest);
}

}  // namespace

void RateGame::Init() {
    platform::Device& device = platform::Device::current();
    RateData = device.records->open(kRecordName);
    addEventListener(platform::Event::DEACTIVATE, std::static_pointer_cast<RateGame>(shared_from_this()),
                     &RateGame::onBackground);
    const std::int64_t now = device.calendar->now();
    if (isFirstLaunch()) {
        startRecord(now);
    } else {
        _gameRated = RateData->field(kRatedField).get<bool>();
        // Counted on to the largest count and no further.
        constexpr int kMostLaunches = std::numeric_limits<int>::max();
        const auto counted = storedWhole(RateData->field(kCountField), 0, kMostLaunches);
        // The sum is made in 64 bits. A stored 2147483647 becomes 2147483648, which an int could
        // not hold, and `min` brings it back to 2147483647.
        _launchCount = static_cast<int>(std::min<std::int64_t>(counted + 1, kMostLaunches));
        RateData->set(kCountField, _launchCount);
    }
    // Calendar days, counted forwards: the first launch's day is day 1. Midnights are compared rather
    // than moments, so that a short or long day at a change of summer time counts as one.
    const std::int64_t firstDay = device.calendar->startOfDay(
        storedWhole(RateData->field(kDateField), -platform::Calendar::kFarthestMoment,
                    platform::Calendar::kFarthestMoment));
    const std::int64_t today = device.calendar->startOfDay(now);
    // A first launch at 23:50 and another at 00:10 the next day have midnights 24 hours apart: 1 +
    // 1 gives day 2. With a 23-hour day the quotient is about 0.96, which rounds to the same 1. A
    // clock set back by a day gives -1 + 1 = 0, too few for the prompt.
    _daysCount =
        platform::toInt32(std::round(static_cast<double>(today - firstDay) / kMillisecondsPerDay)) + 1;
    // Day 1 already meets the day limit, so with a clock that runs forwards the launch count
    // decides.
    _readyToRate = _launchCount >= LAUNCHES_UNTIL_PROMPT && _daysCount >= DAYS_UNTIL_PROMPT;
}

bool RateGame::isFirstLaunch() const {
    // One field of the wrong kind is enough to start the record afresh. This also protects the
    // typed reads in `Init`, since the JSON library throws when a boolean is read from another
    // kind.
    return !RateData->field(kDateField).is_number_integer() || !RateData->field(kRatedField).is_boolean() ||
           !RateData->field(kCountField).is_number_integer() ||
           !RateData->field(kFirstTimeField).is_boolean();
}

void RateGame::startRecord(std::int64_t now) {
    RateData->clear();
    RateData->set(kDateField, now);
    RateData->set(kRatedField, false);
    // The next run reads this 1 and counts 2; the third counts 3 and reaches
    // LAUNCHES_UNTIL_PROMPT.
    RateData->set(kCountField, 1);
    RateData->set(kFirstTimeField, false);
    RateData->flush();
    _launchCount = 0;
}

void RateGame::ShowRate() {
    if (_gameRated || !_readyToRate) {
        return;
    }
    std::shared_ptr<platform::Alert> alert =
        platform::Device::current().alerts->show(kTitle, kMessage, {kRate, kAskLater});
    if (alert) {
        alert->answered.add(std::static_pointer_cast<RateGame>(shared_from_this()), &RateGame::onAnswer);
    }
}

void RateGame::onAnswer(int button) {
    if (button == kRateButton) {
        platform::Device::current().browser->openLink(std::string(ServiceSettings::kStoreAppLink) +
                                                      std::string(APP_PNAME));
        _gameRated = true;
        RateData->set(kRatedField, true);
    } else if (button == kAskLaterButton) {
        // Puts the stored count back to that of a first launch: the next run counts 2 and stays
        // quiet, the one after counts 3 and asks again. An answer that is neither button changes
        // nothing, so the prompt stays due.
        _launchCount = 1;
        RateData->set(kCountField, _launchCount);
    }
}

void RateGame::onBackground(platform::Event&) {
    if (RateData->pending()) {
        RateData->flush();
    }
}

}  // namespace velmorra
