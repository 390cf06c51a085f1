/*
 * Watches the rocket's distance to the hole on each tick. Once it is below the radius, the hit is
 * counted and reported, the transfer clip is shown, the rocket is turned, slowed and moved, and
 * the owner is destroyed. A missing clip leaves out only the clip; the throw still happens.
 */
#include "game/components/forObjects/TeleportComponent.h"

#include "game/builders/GameBuilder.h"
#include "game/components/forObjects/WorldLinks.h"
#include "game/components/forObjects/WorldPlaces.h"
#include "game/components/gameHelpers/LibraryClip.h"
#include "info/GameStatistic.h"
#include "platform/core/Random.h"
#include "platform/entity/Entity.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace velmorra {

namespace {

constexpr double kFullTurn = 360;
/// px: the throw reaches this far from the rocket in x and in y.
constexpr double kThrowReach = 2000;
constexpr double kSpeedKept = 0.5;

}  // namespace

void TeleportComponent::onTick(double) {
    const auto owner = entity();
    const auto rocket = WorldPlaces::rocket();
    const auto hole = owner ? WorldPlaces::of(*owner) : std::nullopt;
    // A rocket exactly 80 px away is still outside.
    if (!rocket || !hole || (rocket->position() - *hole).length() >= RADIUS) {
        return;
    }
    WorldLinks::count(GameStatistic::BLACK_HOLE);
    WorldLinks::submitToChallenge("hole");
    if (auto clip = libraryClip("TeleportMov")) {
        GameBuilder::addTeleportMov(clip);
    }
    auto& random = platform::Random::shared();
    rocket->setRotation(random.next() * kFullTurn);
    // Halves the speed but keeps the direction of travel, which does not follow the new rotation.
    rocket->setLinearVelocity(rocket->linearVelocity() * kSpeedKept);
    // Maps a draw onto the reach: 0 gives -2000, 0.5 gives 0 and 0.75 gives 1000. The axes are
    // drawn apart, so a diagonal throw can be longer than 2000 px.
    const double dx = random.next() * 2 * kThrowReach - kThrowReach;
    const double dy = random.next() * 2 * kThrowReach - kThrowReach;
    rocket->setPosition(rocket->position() + platform::Point{dx, dy});
    // Destroying the owner on the tick of the catch is what makes the hole work once.
    owner->destroy();
}

}  // namespace velmorra
