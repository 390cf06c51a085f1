#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

/// The device's date and time, the one clock game code reads. Moments are milliseconds since
/// 1970-01-01 00:00 UTC.
class Calendar {
  public:
    /// The moments a calendar answers for, in ms either side of 1970: about 316,000 years. Far more
    /// than any real date, and small enough that a day count or the difference of two moments cannot
    /// overflow.
    static constexpr std::int64_t kFarthestMoment = 10'000'000'000'000'000;

    virtual ~Calendar() = default;

    virtual std::int64_t now() const = 0;
    /// The moment of local midnight that begins the calendar day of `moment`, for a moment within
    /// `kFarthestMoment`; one past it counts as the farthest.
    virtual std::int64_t startOfDay(std::int64_t moment) const = 0;

    /// A moment read from a record, brought within `kFarthestMoment`.
    static std::int64_t clampMoment(std::int64_t moment) {
        return std::clamp(moment, -kFarthestMoment, kFarthestMoment);
    }
};

}  // namespace platform
