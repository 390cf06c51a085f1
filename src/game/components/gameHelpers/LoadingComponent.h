#pragma once

#include <cstdint>

#include "platform/entity/Component.h"

namespace velmorra {

/// "loading" on "game": takes the launching screen's loading overlay off the stage on the flight's
/// third tick, then removes itself.
class LoadingComponent : public platform::TickedComponent {
  public:
    static constexpr std::int32_t REMOVE_TICK = 3;
    static constexpr const char* OVERLAY_NAME = "loading";

    void onTick(double tickSeconds) override;

    std::int32_t count = 0;
};

}  // namespace velmorra
