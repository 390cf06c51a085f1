#pragma once

namespace velmorra {

/// The names of the flight's events. All but "landed" are sent on the rocket entity's channel; "landed"
/// is sent on the entity "game". Listeners run at once, inside the sending call.
struct GameEvent {
    /// The main engine (or the head engine) has burnt its last fuel.
    static constexpr const char* FUEL_OVER = "fuel_over";
    /// The boosters have burnt their last fuel.
    static constexpr const char* BOOSETRS_OVER = "boosetrs_over";
    static constexpr const char* CAMERA_READY = "camera_ready";
    static constexpr const char* DESTOYED = "destroyed";
    static constexpr const char* LANDED = "landed";
};

}  // namespace velmorra
