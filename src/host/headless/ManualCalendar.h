#pragma once

#include "platform/device/Calendar.h"

namespace host {

/// A calendar that stands still until a driver moves it, with days in UTC; so a headless run gives
/// the same answers whenever it is run.
class ManualCalendar final : public platform::Calendar {
  public:
    /// 2026-01-01 12:00 UTC, ms since the epoch.
    static constexpr std::int64_t kDefaultMoment = 1767268800000;
    static constexpr std::int64_t kMillisecondsPerDay = 86400000;

    std::int64_t now() const override { return _now; }
    std::int64_t startOfDay(std::int64_t moment) const override {
        moment = clampMoment(moment);
        const std::int64_t intoDay =
            ((moment % kMillisecondsPerDay) + kMillisecondsPerDay) % kMillisecondsPerDay;
        return moment - intoDay;
    }

    void set(std::int64_t moment) { _now = moment; }

  private:
    std::int64_t _now = kDefaultMoment;
};

}  // namespace host
