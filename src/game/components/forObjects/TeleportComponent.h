#pragma once

#include "platform/entity/Component.h"

namespace velmorra {

/// "tel": a black hole. A rocket that comes within its radius is flung, turned and slowed, somewhere
/// up to 2000 px away in x and y, the transfer clip decides what the hole costs it, and the hole is gone.
class TeleportComponent final : public platform::TickedComponent {
  public:
    /// px.
    static constexpr double RADIUS = 80;

    void onTick(double tickSeconds) override;
};

}  // namespace velmorra
