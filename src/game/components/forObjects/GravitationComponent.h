#pragma once

#include <cstdint>

#include "platform/core/Geometry.h"
#include "platform/entity/Component.h"

namespace velmorra {

/// "grav": a gravity well that pulls the rocket in (direction -1) or pushes it away (+1) while it is
/// within reach. The force grows from nothing at the edge to 0.3 of the power at half the reach, and
/// on to the full power at the centre.
class GravitationComponent final : public platform::TickedComponent {
  public:
    /// `power` in newtons at the centre, `radius` in px.
    GravitationComponent(double power, std::int32_t radius, std::int32_t dir = 1)
        : _power(power), _radius(radius), _dir(dir) {}

    /// The size of the force (N) at `k`, the rocket's distance as a share of the reach.
    double forceAt(double k) const;

    void onTick(double tickSeconds) override;

  private:
    double _power;
    std::int32_t _radius;
    std::int32_t _dir;
};

}  // namespace velmorra
