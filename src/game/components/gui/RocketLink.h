#pragma once

#include <optional>

namespace velmorra {

/// The few things the in-flight display asks of the rocket beyond its components' gauges, kept in one
/// place so that the display's other files need no rocket headers.
struct RocketLink {
    struct HitPoints {
        double hp;
        double maxHP;
    };
    /// The rocket's "HP", or nothing when it has none.
    static std::optional<HitPoints> hitPoints();
    /// The countdown has ended and the rocket has not landed away from Mars.
    static bool started();
    static bool bodyDetached();
    /// Blows the rocket up: the body at once when still joined, the head at once or on the next tick.
    static void destroy();
};

}  // namespace velmorra
