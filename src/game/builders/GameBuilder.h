#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace platform {
class DisplayObjectContainer;
class Event;
class MovieClip;
}  // namespace platform

namespace velmorra {

class ParticlesRenderer;

/// Builds one flight's world in the scene, moves a running flight between the stages, and ends and
/// tears down the flight. A class of static operations; the flight-wide state lives in `state()`, which
/// lasts for the run and is reset by every flight's build.
///
/// Every entity of a flight is found by name ("Physic", "Ground", "Lancher", "Bg", "GroundImg", the three
/// decor layers, "game", "Rocket"), and so are their components: those names are the flight's contract.
class GameBuilder {
  public:
    struct State {
        /// The rocket carries a radar: spawned objects register on it.
        bool isRadarOn = false;
        /// The first completed transfer into space of the flight has been counted.
        bool intoSpaceSent = false;
        /// A stage switch is under way: from its request until its transfer clip completes.
        bool _changing = false;
        /// Fire particle renderers handed over by removed engines and boosters; emptied at tear-down.
        std::shared_ptr<std::vector<std::shared_ptr<ParticlesRenderer>>> particles;
        /// The stage transfer clip on the game window, while it plays.
        std::shared_ptr<platform::MovieClip> _transferMov;
        /// The black hole's clip, kept apart from a stage transfer so that each ends only itself.
        std::shared_ptr<platform::MovieClip> _teleportMov;
    };
    static State& state();

    // Build, in this order (the flight controller calls them).
    static void createScene(const std::shared_ptr<platform::DisplayObjectContainer>& container);
    static void createPhysics();
    static void createGround();
    static void createLauncher();
    static void createBackground();
    static void createDecor(const std::string& stage);
    static void createGame(const std::shared_ptr<platform::MovieClip>& window);

    // Stages.
    static void switchStageTo(const std::string& stage);
    static void onTransferComplete(platform::Event& event);
    static void addTeleportMov(const std::shared_ptr<platform::MovieClip>& clip);
    static void onBlackHoleTeleportComplete(platform::Event& event);

    // The end.
    /// Destroys every entity of the flight and goes to the shop.
    static void endGame();
    /// Destroys every registered entity, newest first.
    static void deleteGameObjects();
    /// What outlives the entities: the particle renderers, a "game" left behind, the segment cache.
    static void destroyGame();
    /// Takes away a transfer or black-hole clip that an abandoned flight left on the window.
    static void removeTransferClips();

    /// Sets the physics manager's gravity (physics units per s²) when "Physic" has one.
    static void _changeGravity2(platform::Point gravity);
    /// The same, and then stops ticking for the transfer.
    static void _changeGravity(platform::Point gravity);

  private:
    static void toSky();
    static void toSpace();
    static void toMars();
    /// Sets the gravity now and stops ticking at the next tick, or both at the next tick while the
    /// world steps. Without a clip to cover it (`covered` false) the transfer completes at once.
    static void gravityForTransfer(platform::Point gravity, bool covered);
    /// False when no clip could be shown.
    static bool showTransferClip(const char* symbol);
    /// The end of a transfer, shared by the stage clips and the black hole.
    static void completeTransfer(std::shared_ptr<platform::MovieClip>& clip);
    static void lostInSpace();
};

}  // namespace velmorra
