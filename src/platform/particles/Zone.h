#pragma once

#include "platform/core/Geometry.h"

namespace platform {

/// A region that hands out points, for where particles start or how fast they go.
class Zone {
  public:
    virtual ~Zone() = default;
    /// A point of the zone; random zones draw it from the run's random source.
    virtual Point location() = 0;
};

}  // namespace platform
