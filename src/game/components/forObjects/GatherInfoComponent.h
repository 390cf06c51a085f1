#pragma once

#include <cstdint>

#include "platform/entity/Component.h"

namespace velmorra {

/// "Gather": an information point. The rocket gathers while it stays within the radius, a tick at a
/// time and over as many passes as it takes; once it has gathered enough the point is done.
class GatherInfoComponent final : public platform::TickedComponent {
  public:
    /// px.
    static constexpr double RADIUS = 190;
    /// Ticks in range needed, in total.
    static constexpr std::int32_t MAX_GATHER = 90;

    /// Starts over, with the display's gather bar empty.
    void resetStats();
    void onTick(double tickSeconds) override;

    bool _off = false;
    std::int32_t _gathered = 0;

  private:
    void finish();
};

}  // namespace velmorra
