#include "host/sdl/FramePacer.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using Duration = FramePacer::Duration;

TEST(FramePacerTest, FramesLastWholeRefreshesWhereTheRefreshAllows) {
    struct Case {
        double hz;
        int refreshes;
        long long intervalMicros;
    };
    const Case cases[] = {
        {60.0, 2, 33333},  {59.94, 2, 33366}, {120.0, 4, 33333}, {30.0, 1, 33333},
        {144.0, 0, 33333}, {75.0, 0, 33333},  {0.0, 0, 33333},
    };
    for (const Case& c : cases) {
        const FramePacer pacer(c.hz);
        EXPECT_EQ(pacer.refreshesPerFrame(), c.refreshes) << c.hz;
        EXPECT_EQ(std::chrono::duration_cast<microseconds>(pacer.interval()).count(), c.intervalMicros)
            << c.hz;
    }
}

TEST(FramePacerTest, SleepsToAnEvenScheduleAndMovesOnWhenLate) {
    FramePacer pacer(0.0);
    const Duration frame = pacer.interval();
    const Duration t0 = milliseconds(1000);
    EXPECT_EQ(pacer.waitBefore(t0), Duration::zero());
    pacer.frameStarted(t0);
    // A frame that took 5 ms sleeps the rest of its interval.
    EXPECT_EQ(pacer.waitBefore(t0 + milliseconds(5)), frame - milliseconds(5));
    // Starting a little late keeps the schedule, so the next sleep is shorter.
    pacer.frameStarted(t0 + frame + milliseconds(2));
    EXPECT_EQ(pacer.waitBefore(t0 + frame + milliseconds(2)), frame - milliseconds(2));
    // Far behind: no burst of frames to catch up, the schedule restarts from now.
    const Duration late = t0 + frame * 5;
    EXPECT_EQ(pacer.waitBefore(late), Duration::zero());
    pacer.frameStarted(late);
    EXPECT_EQ(pacer.waitBefore(late), frame);
}

TEST(FramePacerTest, LocksOntoTheRefreshOnlyWhenPresentingWaits) {
    FramePacer pacer(60.0);
    const Duration t0 = milliseconds(1000);
    pacer.frameStarted(t0);
    // Presenting returned at once: no refresh was seen, the schedule stands.
    pacer.presented(t0 + milliseconds(4), t0 + milliseconds(4) + microseconds(100));
    EXPECT_EQ(pacer.waitBefore(t0 + milliseconds(5)), pacer.interval() - milliseconds(5));
    // Presenting waited until a refresh at 1010 ms: the next frame starts one and a half refreshes on.
    pacer.presented(t0 + milliseconds(4), t0 + milliseconds(10));
    const Duration refresh = pacer.interval() / 2;
    EXPECT_EQ(pacer.waitBefore(t0 + milliseconds(10)), pacer.interval() - refresh / 2);
}

}  // namespace
}  // namespace host
