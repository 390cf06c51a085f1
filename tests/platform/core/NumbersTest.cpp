/*
 * Checks the conversion of doubles to 32-bit integers at its edges.
 */
#include "platform/core/Numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Numbers, ToInt32CutsTowardZeroAndWrapsLikeARegister) {
    struct Case {
        double in;
        std::int32_t out;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Whole parts wrap modulo 4294967296: 4294967297 becomes 1, and 2147483648 becomes the lowest
    // value, written as a difference because its digits alone do not fit a 32-bit int. NaN and the
    // infinities give 0.
    const Case cases[] = {{1.9, 1},
                          {-1.9, -1},
                          {0.05, 0},
                          {2147483647.0, 2147483647},
                          {2147483648.0, -2147483647 - 1},
                          {4294967297.0, 1},
                          {-2147483649.0, 2147483647},
                          {std::numeric_limits<double>::quiet_NaN(), 0},
                          {inf, 0},
                          {-inf, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(platform::toInt32(c.in), c.out) << c.in;
    }
}

}  // namespace
