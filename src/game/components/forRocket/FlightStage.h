#pragma once

#include <string>
#include <string_view>

namespace velmorra {

/// The three stages by number, for the rules and tables read every tick; `None` stands for any other
/// name, the empty one before the first flight included.
enum class StageId { None, Sky, Space, Mars };

/// The name of the stage the flight is in ("sky", "space" or "mars"), as the flight model reads it to
/// pick its stage-dependent rules: half thrust and half cost in space, double turning there. Kept for
/// the run; the flight build and every stage switch set it.
struct FlightStage {
    static constexpr const char* SKY = "sky";
    static constexpr const char* SPACE = "space";
    static constexpr const char* MARS = "mars";

    /// Empty until the first flight is built.
    static const std::string& current();
    /// The current stage's number, kept with its name.
    static StageId id();
    static void set(std::string stage);
    static bool is(std::string_view stage) { return current() == stage; }
    static bool inSpace() { return id() == StageId::Space; }

    /// The number of a stage's name.
    static StageId idOf(std::string_view stage);
};

}  // namespace velmorra
