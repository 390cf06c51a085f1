/*
 * Reads the system clock as milliseconds since the epoch, and finds local midnight by splitting a
 * moment into calendar fields, zeroing the time of day and converting back.
 */
#include "platform/device/SystemCalendar.h"

#include <chrono>
#include <ctime>

namespace platform {

namespace {
constexpr std::int64_t kMillisecondsPerSecond = 1000;
}

std::int64_t SystemCalendar::now() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemCalendar::startOfDay(std::int64_t moment) const {
    moment = clampMoment(moment);
    std::time_t seconds = static_cast<std::time_t>(moment / kMillisecondsPerSecond);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return moment;
    }
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Let the library decide whether summer time holds at that midnight.
    local.tm_isdst = -1;
    const std::time_t midnight = std::mktime(&local);
    // mktime reports failure as -1; the clamped moment is then returned, as when localtime_r fails
    // above.
    return midnight == -1 ? moment : static_cast<std::int64_t>(midnight) * kMillisecondsPerSecond;
}

}  // namespace platform
