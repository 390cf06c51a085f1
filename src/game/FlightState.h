#pragma once

namespace velmorra {

/// Adds the flight's fields to the run's state for test drivers: "stage", "ticking", "paused", "help"
/// (the help page's type, null when none shows), "result" (the result panel shows its end button),
/// "entities", "rocket" (null without a rocket body) and "challenge" (null when none is selected). A field
/// someone else already fills is left to them.
void provideFlightState();

}  // namespace velmorra
