#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/physics/CollisionShape.h"

namespace platform {
class DisplayObjectContainer;
class Entity;
class MovieClip;
class NamedPolygoneCollisionShape;
}  // namespace platform

namespace velmorra {

class ParticlesRenderer;

/// Turns the installed parts into the flight's rocket, the entity "Rocket": one stack of part clips in
/// a container renderer, one physics body with a named polygon per part read from the markers drawn
/// into the part art, and a mass from the part weights. `startRocket` then gives it what makes it fly.
///
/// A class of static operations. The flight's rocket state (part clips, shapes, part hit points,
/// staging flags) lives in `state()`, which lasts for the run and is refilled by every assembly and
/// start, so staging, damage and destruction read and change one shared record.
class RocketBuilder {
  public:
    static constexpr const char* HEAD = "head";
    static constexpr const char* BODY = "body";
    static constexpr const char* FIN_L = "finL";
    static constexpr const char* FIN_R = "finR";
    static constexpr const char* FIN_M = "finM";
    static constexpr const char* ENGINE_L = "engineL";
    static constexpr const char* ENGINE_R = "engineR";
    static constexpr const char* BOOSTER_L = "boosterL";
    static constexpr const char* BOOSTER_R = "boosterR";

    using ClipPtr = std::shared_ptr<platform::MovieClip>;
    using NamedShapePtr = std::shared_ptr<platform::NamedPolygoneCollisionShape>;

    struct State {
        /// The part clips of the current flight's stack; fins, engines and boosters each hold "left"
        /// and "right". `boostersImg` is set only when boosters are installed.
        ClipPtr headImg, bodyImg, finsImg, finMImg, engineImg, boostersImg;
        /// Part name to the clip whose frames show that part's damage; only parts with a shape.
        std::map<std::string, ClipPtr> images;
        /// The rocket body's own shape list: a shape taken off the body is gone from here too.
        std::shared_ptr<platform::CollisionShapeList> partsShapes =
            std::make_shared<platform::CollisionShapeList>();
        /// A second polygon per shaped part, in half-sizes of the part clip's own bounds, for a part that
        /// becomes a body of its own.
        std::map<std::string, NamedShapePtr> separateShapesByName;
        std::map<std::string, double> partsMaxHP;
        std::map<std::string, double> partsHP;
        /// The body's mass, kg (the parts' weight / 1000).
        double desiredWeight = 0.0;
        bool started = false;
        bool headDestroyed = false;
        bool bodyDetached = false;
        bool boostersDetached = true;
    };

    /// The run's rocket state.
    static State& state();

    /// The entity "Rocket"; made empty and registered at once when there is none, so components added
    /// to it afterwards register immediately.
    static std::shared_ptr<platform::Entity> rocket();

    /// Assembles the flight's rocket. Called once per flight by the flight build, never while the
    /// physics world steps.
    static void createRocket();
    /// Starts the assembled rocket: counts the launch and adds the controls, engines, buffs, drag and
    /// the part hit-point tables. Called once per flight, inside a tick, when the countdown ends.
    static void startRocket();
    /// `hp` as the selected challenge leaves it: a tenth when the challenge weakens the rocket.
    static double challengeHitPoints(double hp);

    /// The shop's picture of the installed rocket: the same clips in the same order as in flight, with
    /// every marker stripped and nothing centred, in a container that takes no taps. The caller places it.
    static std::shared_ptr<platform::DisplayObjectContainer> createRocketImage();

    /// Moves every direct child of `container` vertically by -H * (0.5 * scale + shift) - top, where top
    /// and H are the top and height of its content in its own coordinates: the defaults centre the
    /// content on the origin, (-0.1, 1) puts the top edge at -0.4 H.
    static void centerImage(platform::DisplayObjectContainer& container, double shift = 0.0,
                            double scale = 1.0);

    /// The part clips of the installed parts, stopped on their first frame (fins, engines and boosters
    /// only in their "left" and "right" children). `_createBoosters` gives null without boosters.
    static ClipPtr _createHead();
    static ClipPtr _createBody();
    static ClipPtr _createFins();
    static ClipPtr _createFinM();
    static ClipPtr _createEngines();
    static ClipPtr _createBoosters();
    /// Removes a clip's markers "point0", "point1", ... up to the first missing number.
    static void _removePoints(platform::MovieClip& clip);

    /// Adds one flame's smoke to `entity` as `componentName` and appends it to `list`: a particle
    /// renderer on the particles layer whose emitter rides `offset` px from the body's origin, in the
    /// body's frame. Its emitters start running; the engines stop them until they burn.
    static std::shared_ptr<ParticlesRenderer> createFireParticle(
        const std::shared_ptr<platform::Entity>& entity,
        std::vector<std::shared_ptr<ParticlesRenderer>>& list, const std::string& componentName,
        platform::Point offset);
    /// Adds the wind arrow "windAr" and the ground shadow "shadow" to "Rocket", when there is one;
    /// neither turns with the rocket.
    static void addWindArrows();
    static void addShadow();
    /// Adds a challenge's target arrows "arrows" to "Rocket", hidden until launch; level for a race
    /// along the ground.
    static void addArrows(bool horizontal);

  private:
    static std::shared_ptr<platform::DisplayObjectContainer> createRocketRender();
    /// Reads the markers of `part` into its flight shape (half-sizes of the stack `stackSize`, px) and its
    /// separation shape, and removes them.
    static void createShape(platform::MovieClip& part, const platform::DisplayObjectContainer& container,
                            const std::string& partName, platform::Point stackSize);
};

}  // namespace velmorra
