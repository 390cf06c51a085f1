#pragma once

namespace velmorra {

/// Adds the flight's fields to the run's state for test drivers: "stage" (null off the flight),
/// "ticking", "paused", "help" (the help page's type, null when none shows), "result" (the result panel
/// shows its end button), "entities", "rocket" (null without a rocket body), "challenge" (null when none
/// is selected), "earnings" (the flight's money amounts before the landing bonus, its ticks and its
/// best height in feet) and "comic" (the end comic of a Mars landing shows). A field someone else already
/// fills is left to them.
void provideFlightState();

}  // namespace velmorra
