#pragma once

#include "platform/core/Geometry.h"
#include "platform/physics/CollisionShape.h"

namespace platform {
class PhysicsBodyComponent;
}

namespace velmorra {

/// The rocket drops what it has used up. Spent boosters fall away as two free bodies; when the main
/// engine is empty the hit points pass to the head, the view glides to it, and the rocket splits: the
/// head (with boosters still burning) stays "Rocket" on a new body, the rest falls as "spare".
///
/// Static operations heard on the rocket's events (see RocketListeners). A change to bodies asked for
/// while the world steps is put off to the start of the next tick.
class RocketStaging {
  public:
    /// Share of the head's own "hp" that becomes the head stage's maximum.
    static constexpr double HEAD_HP_SHARE = 0.5;
    /// How far the booster bodies start beyond their clips, px.
    static constexpr double BOOSTER_GAP = 5.0;
    /// The spare body's box: 80 % of its width, its full height.
    static constexpr double SPARE_HALF_WIDTH = 0.8;
    /// Where the head stage's top edge sits, as the centring's scale: -0.65 of its height.
    static constexpr double HEAD_CENTRE_SCALE = 1.3;

    /// "boosetrs_over".
    static void onEndOfBoostersFuel();
    /// "fuel_over" of the main engine.
    static void onEndOfMainFuel();
    /// "camera_ready" after the main engine ran dry: the split.
    static void detachBody();
    /// "fuel_over" of the head's engine.
    static void onEndOfHeadEngineFuel();
    /// Drops the boosters; a silent drop (a break-up) shows them at their most damaged.
    static void detachBoosters(bool silent = false);

    /// Re-centres polygons for a body of another size, keeping their place in px: the centre of their
    /// joint bounds moves to (0, `yShift`) half-sizes of `oldSize`.
    static void _adjustShapes(const platform::CollisionShapeList& shapes, platform::Point newSize,
                              platform::Point oldSize, double yShift = 0.0);
    /// A delivered cargo of `mass` kg (before the weight modifier) leaves the body.
    static void removeCargo(platform::PhysicsBodyComponent& body, double mass);

  private:
    static void _setMassAndShapes(platform::PhysicsBodyComponent& body, double mass,
                                  const std::shared_ptr<platform::CollisionShapeList>& shapes);
    static void dropBooster(platform::PhysicsBodyComponent& rocketBody, const char* side, const char* name,
                            double mass);
    static void passHitPointsToHead();
    static void splitBody();
};

}  // namespace velmorra
