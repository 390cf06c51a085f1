#pragma once

namespace velmorra {

/// Adds the flight's fields to the run's state for test drivers: "stage", "ticking", "paused",
/// "entities" and "rocket" (null without a rocket body). A field someone else already fills is left
/// to them.
void provideFlightState();

}  // namespace velmorra
