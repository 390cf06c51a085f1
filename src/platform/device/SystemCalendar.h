#pragma once

#include "platform/device/Calendar.h"

namespace platform {

/// The system's clock, with calendar days in the system's time zone.
class SystemCalendar final : public Calendar {
  public:
    std::int64_t now() const override;
    std::int64_t startOfDay(std::int64_t moment) const override;
};

}  // namespace platform
