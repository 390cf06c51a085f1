#pragma once

#include <cstdint>

namespace platform {

/// The device's date and time, the one clock game code reads. Moments are milliseconds since
/// 1970-01-01 00:00 UTC.
class Calendar {
  public:
    virtual ~Calendar() = default;

    virtual std::int64_t now() const = 0;
    /// The moment of local midnight that begins the calendar day of `moment`.
    virtual std::int64_t startOfDay(std::int64_t moment) const = 0;
};

}  // namespace platform
