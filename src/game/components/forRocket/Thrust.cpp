#include "game/components/forRocket/Thrust.h"

#include <cmath>

#include "platform/physics/PhysicsBodyComponent.h"
#include "settings/Tools.h"

namespace velmorra {

namespace {
/// How far above the bottom edge the thrust acts, px.
constexpr double kNozzleInset = 10.0;
}  // namespace

void applyThrust(platform::PhysicsBodyComponent& body, double power) {
    const double theta = body.rotation() * Tools::TO_RADIANS;
    const platform::Point force{power * std::sin(theta), -power * std::cos(theta)};
    const platform::Point nozzle{0.0, body.size().y * 0.5 - kNozzleInset};
    body.applyForce(force, body.worldPoint(nozzle));
}

}  // namespace velmorra
