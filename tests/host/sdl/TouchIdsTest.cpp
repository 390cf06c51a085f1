#include <gtest/gtest.h>

#include <cstdint>

#include "host/sdl/TouchIds.h"

using host::TouchIds;

// The system's finger ids keep counting up through a run; the game's stay small, so a thousand touches
// later a finger still does not take the id of a held key's stand-in finger.
TEST(TouchIdsTest, EachFingerTakesTheLowestFreeIdAndKeepsItWhileDown) {
    TouchIds ids(1);
    EXPECT_EQ(ids.take(7), 1);
    EXPECT_EQ(ids.take(7), 1) << "the same finger, moving";
    for (std::int64_t finger = 100; finger < 1300; ++finger) {
        ASSERT_EQ(ids.take(finger), 2) << "touch " << finger;
        ids.release(finger);
    }
    EXPECT_EQ(ids.take(2000), 2);
    EXPECT_EQ(ids.take(2001), 3);
    ids.release(7);
    EXPECT_EQ(ids.take(2002), 1) << "the first finger's id is free once it is lifted";
}
