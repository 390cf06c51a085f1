#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Geometry.h"

namespace platform {
class Component;
class Entity;
}  // namespace platform

namespace velmorra {

/// The world objects' calls into pieces written beside them: the radar, the pick-up builder, the
/// in-flight hints and the selected challenge. Kept in one place so that the world's other files name
/// none of those headers; a piece not in the build is passed over.
struct WorldLinks {
    /// One blip for the radar's next pass; `type` is a radar code (4 for an obstacle).
    static void pushRadar(std::int32_t type, platform::Point position);
    /// The pick-up of a segment-table key at a world point, or null.
    static std::shared_ptr<platform::Entity> createBonus(const std::string& key, platform::Point position);
    /// The in-flight hint component for a hint key ("ih_bo", ...), or null.
    static std::shared_ptr<platform::Component> makeHint(const std::string& key);
    /// Tells the selected challenge, if any, what happened ("reached", "hole", "picked").
    static void submitToChallenge(const std::string& what, const std::string& subject = {});

    /// Plays a one-shot sound in the effects category.
    static void playEffect(const std::string& sound);
    /// Sends `value` to every statistic of the variable.
    static void count(const std::string& variable, double value = 1.0);
    /// The raw total of a part stat of the installed rocket, 0 without one.
    static double partStat(const std::string& stat);
    /// The explosion clip and sound at a world point.
    static void explodeAt(platform::Point position);
};

}  // namespace velmorra
