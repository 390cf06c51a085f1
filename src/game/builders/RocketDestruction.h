#pragma once

#include <memory>
#include <string>

#include "game/builders/RocketBuilder.h"
#include "platform/core/Geometry.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Entity;
class PhysicsBodyComponent;
}  // namespace platform

namespace velmorra {

/// The ends of the rocket. A rocket whose hit points run out while it has its body breaks up into free
/// part bodies and the head flies on with half its own hit points; when the head's run out it bursts
/// into ten pieces of debris, vanishes, and the result follows. The player may blow it up at any time
/// of a started flight. A rocket at rest loses its controls and leads to the end comic or the result.
///
/// Static operations. Work on bodies asked for while the world steps is put off to the next tick.
class RocketDestruction {
  public:
    static constexpr int DEBRIS_COUNT = 10;
    static constexpr int DEBRIS_PICTURES = 5;
    /// Ticks from the end of the rocket to the result.
    static constexpr int RESULT_DELAY_DESTROYED = 45;
    static constexpr int RESULT_DELAY_LANDED = 20;
    /// Below this world y, px, a rocket at rest in the Mars stage is on the Martian ground.
    static constexpr double MARS_GROUND_Y = -200.0;
    /// The self-destruction's head blast waits this long, s: just past a break-up deferred in the same tick.
    static constexpr double HEAD_BLAST_DELAY = 0.005;

    /// "destroyed" while the rocket has its body.
    static void onRocketDestroyed();
    /// The break-up into free part bodies; the world must be unlocked.
    static void disassembleRocket();
    /// Turns one part clip into a free body of at least 1 kg, pushed away from the rocket's origin.
    /// `weight` is in table units (1000 to the kg); `offset` is in px of the rocket's frame, unturned.
    static std::shared_ptr<platform::Entity> detachPart(platform::PhysicsBodyComponent& rocketBody,
                                                        const std::shared_ptr<platform::DisplayObject>& clip,
                                                        platform::Point offset, double rotation,
                                                        double weight, const std::string& entityName);
    /// "destroyed" of the head, and the self-destruction's second blast.
    static void onHeadDestroyed();
    static void runOnHeadDestroyed();
    static void createDebris();
    /// The rocket becomes an invisible, shapeless point that the camera still follows.
    static void hideRocket();
    /// Drops the rocket's listeners, its shapes and its part clips; hit points and flags stay.
    static void clearRocket();
    /// Takes away what steers, drives and watches the rocket.
    static void removeControllComponents();
    /// Body first, head at the next tick; or the head at once once the body is gone.
    static void fullRocketDestroy();
    /// The tap on the head or body clip: a self-destruction only once the rocket has started.
    static void fullRocketDestroy1();
    /// The landing watcher found the rocket at rest.
    static void onLanding();

  private:
    static void headTakesOver();
    static void breakOff(platform::PhysicsBodyComponent& body, platform::DisplayObjectContainer& stack);
    static void keepHead(platform::PhysicsBodyComponent& body, platform::DisplayObjectContainer& stack);
    static void explodeAtRocket();
    static void addResultDelay(int ticks);
};

}  // namespace velmorra
