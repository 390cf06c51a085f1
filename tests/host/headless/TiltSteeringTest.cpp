#include "host/headless/TiltSteering.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(TiltSteeringTest, LeansTowardTheHeadingTheShortWayRound) {
    enum class Lean { Left, Level, Right };
    struct Case {
        double heading;
        double rotation;
        Lean lean;
    };
    const Case cases[] = {
        {0.0, 10.0, Lean::Left},                               // nose right of up: turn it back anticlockwise
        {0.0, -10.0, Lean::Right},   {0.0, 1.5, Lean::Level},  // within the slack
        {0.0, 350.0, Lean::Right},                             // a whole turn on, 10 degrees left of up
        {0.0, 190.0, Lean::Right},                             // past the half turn the other way is shorter
        {90.0, -270.0, Lean::Level},                           // the same heading, a turn apart
        {-30.0, 0.0, Lean::Left},
    };
    for (const Case& c : cases) {
        const platform::Acceleration reading = TiltSteering(c.heading).readingFor(c.rotation);
        const Lean lean = reading.x > 0.0 ? Lean::Left : reading.x < 0.0 ? Lean::Right : Lean::Level;
        EXPECT_EQ(lean, c.lean) << c.heading << " " << c.rotation;
        // Always a device at rest: one g in all.
        EXPECT_NEAR(reading.x * reading.x + reading.y * reading.y + reading.z * reading.z, 1.0, 1e-12);
    }
}

}  // namespace
}  // namespace host
