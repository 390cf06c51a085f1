#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Geometry.h"

namespace platform {
class Entity;
class MovieClip;
}  // namespace platform

namespace velmorra {

class UIComponent;

/// What a challenge reaches of the running flight: the display, the rocket, the placed marks and the
/// arrows that point to them. Every call finds its piece by name and does nothing when it is absent,
/// so a challenge runs the same with or without a flight around it.
struct ChallengeFlight {
    static constexpr const char* COMPLETE_MESSAGE = "MissionCompleteMsgMov";
    static constexpr const char* FAILED_MESSAGE = "MissionFailedMsg";
    static constexpr const char* CHECKPOINT = "Checkpoint";

    /// The in-flight display ("game"/"ui"), or null.
    static std::shared_ptr<UIComponent> display();
    /// Where the named entity's body is, px, or nothing without one.
    static std::optional<platform::Point> positionOf(std::string_view entity);
    static std::optional<platform::Point> rocketPosition() { return positionOf("Rocket"); }
    static std::shared_ptr<platform::Entity> find(std::string_view entity);
    static void destroy(std::string_view entity);

    /// Marks a task on the display's list; `allDone` also marks the whole list.
    static void markTask(const std::string& task, bool done, bool allDone = false);
    static void showListFailed();
    /// Queues a message clip of the art on the display.
    static void announce(const char* symbol);
    /// Takes the rocket's checkpoint arrow away and stops the radar placing more.
    static void stopArrows();
    /// An obstacle of the kind at the point, named "Checkpoint" and shown as a checkpoint blip; null
    /// for a kind the obstacle table does not hold.
    static std::shared_ptr<platform::Entity> placeObject(const std::string& kind, platform::Point point);
    /// Moves the mark "Checkpoint" to the point and arms it again, or builds it there with `build`
    /// when there is none yet.
    static void moveMark(platform::Point point, std::shared_ptr<platform::Entity> (*build)(platform::Point));
    /// Degrees to radians.
    static double radians(double degrees);
};

}  // namespace velmorra
