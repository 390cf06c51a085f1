#include "host/sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(LetterboxTest, TheScreenIsTheLargestCentredThreeByFiveArea) {
    struct Case {
        int width, height;
        platform::Rect area;
    };
    const Case cases[] = {
        {480, 800, {0, 0, 480, 800}},       // exact
        {1920, 1080, {636, 0, 648, 1080}},  // landscape desktop: bars left and right
        {600, 1200, {0, 100, 600, 1000}},   // tall phone: bars above and below
        {481, 800, {0, 0, 480, 800}},       // odd pixel goes to the bars
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Letterbox(c.width, c.height, c.width, c.height).area(), c.area)
            << c.width << "x" << c.height;
    }
}

TEST(LetterboxTest, MapsWindowAndTouchPointsIntoTheScreenOnHighDpi) {
    // A 960 by 540 window drawn with 1920 by 1080 pixels.
    const Letterbox box(1920, 1080, 960, 540);
    EXPECT_EQ(box.fromWindow({318, 0}), (platform::Point{0, 0}));
    EXPECT_EQ(box.fromWindow({480, 270}), (platform::Point{324, 540}));
    EXPECT_EQ(box.fromNormalized({0.5, 1.0}), (platform::Point{324, 1080}));
    // A point in a bar lies off the screen.
    EXPECT_LT(box.fromWindow({10, 10}).x, 0.0);
}

}  // namespace
}  // namespace host
