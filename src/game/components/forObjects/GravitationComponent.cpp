/*
 * Finds the rocket's distance from the well each tick, pushes or pulls it with a force from
 * forceAt, and tells the rocket's arrows where the well lies.
 */
#include "game/components/forObjects/GravitationComponent.h"

#include <cmath>

#include "game/components/forObjects/WorldPlaces.h"
#include "game/components/misc/GravArrowsComponent.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "settings/Tools.h"

namespace velmorra {

namespace {

/// The share of the power reached at half the reach.
constexpr double kOuterShare = 0.3;
constexpr double kInnerShare = 1.0 - kOuterShare;
/// The arrows grow toward the centre: 1 at the edge, 2 at the centre.
constexpr double kArrowScaleAtCentre = 2.0;

}  // namespace

double GravitationComponent::forceAt(double k) const {
    // With a power of 100, k of 0.75 gives 15, 0.25 gives 65 and 0 gives 100. Both formulas give
    // 30 at 0.5, so the force has no jump there.
    if (k > 0.5) {
        return (2.0 - 2.0 * k) * _power * kOuterShare;
    }
    return _power * kOuterShare + (1.0 - 2.0 * k) * _power * kInnerShare;
}

void GravitationComponent::onTick(double) {
    const auto owner = entity();
    const auto rocket = WorldPlaces::rocket();
    const auto well = owner ? WorldPlaces::of(*owner) : std::nullopt;
    if (!rocket || !well) {
        return;
    }
    const platform::Point toRocket = rocket->position() - *well;
    const platform::Point v = _dir > 0 ? toRocket : toRocket * -1.0;
    const double distance = v.length();
    // This also turns away a radius of 0, so the division below is never by zero.
    if (distance >= _radius) {
        return;
    }
    const double k = distance / _radius;
    // Dividing by the distance makes v a unit vector. At the exact centre there is no direction,
    // so no force is applied, but the arrows are still told.
    if (distance > 0) {
        rocket->applyForceToCenter(v * (forceAt(k) / distance));
    }
    if (auto arrows = platform::lookup<GravArrowsComponent>("Rocket", "gravAr")) {
        const platform::Point toWell = toRocket * -1.0;
        arrows->registerInfo(kArrowScaleAtCentre - k, std::atan2(toWell.y, toWell.x) / Tools::TO_RADIANS,
                             _dir > 0 ? "out" : "in");
    }
}

}  // namespace velmorra
