#pragma once

#include "platform/core/Geometry.h"

namespace platform {

enum class PhysBodyType { Static, Dynamic };

/// What the world needs to make one body. Engine units: metres, radians, seconds.
struct PhysBodyDef {
    PhysBodyType type = PhysBodyType::Dynamic;
    Point position;
    double angle = 0.0;
    Point linearVelocity;
    double angularVelocity = 0.0;
    double linearDamping = 0.0;
    double angularDamping = 0.0;
    bool fixedRotation = false;
    /// Continuous collision against other moving bodies, for fast small bodies.
    bool bullet = false;
    bool allowSleep = true;
};

}  // namespace platform
