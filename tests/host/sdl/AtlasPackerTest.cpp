/*
 * Exercises the page packer in two ways: a long seeded mix of placing and releasing, checked
 * against the test's own list of held spots, and a small page filled until it refuses. A spot
 * returned by the packer is also what frees its room later, so both tests keep the spots they are
 * given and hand them back unchanged.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "host/sdl/AtlasPacker.h"

namespace host {
namespace {

// Edges that only touch do not count: a spot at x 0 of width 16 and one at x 16 give 16 < 16,
// which is false.
bool overlap(const AtlasSpot& a, const AtlasSpot& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Through any mix of places and releases, no two places held overlap and each lies on the page.
TEST(AtlasPackerTest, PlacesNeverOverlapAndStayOnThePage) {
    constexpr int kSide = 256;
    AtlasPacker packer(kSide);
    // The seed is fixed so that a failing step comes round again on the next run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> size(1, 40);
    std::vector<AtlasSpot> held;
    for (int step = 0; step < 2000; ++step) {
        if (!held.empty() && random() % 3 == 0) {
            const std::size_t gone = random() % held.size();
            packer.release(held[gone]);
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(gone));
            continue;
        }
        const int width = size(random);
        const int height = size(random);
        const auto spot = packer.place(width, height);
        // A refusal is allowed here, as the page may be full; only spots actually given are
        // checked.
        if (!spot) {
            continue;
        }
        EXPECT_EQ(spot->width, width);
        EXPECT_EQ(spot->height, height);
        ASSERT_TRUE(spot->x >= 0 && spot->y >= 0 && spot->x + width <= kSide && spot->y + height <= kSide);
        for (const AtlasSpot& other : held) {
            ASSERT_FALSE(overlap(*spot, other)) << "step " << step;
        }
        held.push_back(*spot);
    }
    EXPECT_EQ(packer.held(), static_cast<int>(held.size()));
}

TEST(AtlasPackerTest, AFullPageRefusesAndTakesAgainWhatWasFreed) {
    AtlasPacker packer(64);
    std::vector<AtlasSpot> spots;
    while (const auto spot = packer.place(16, 16)) {
        spots.push_back(*spot);
    }
    EXPECT_EQ(spots.size(), 16U) << "four shelves of four";
    EXPECT_FALSE(packer.place(65, 1)) << "wider than the page";
    // Two neighbours freed make room for one twice as wide.
    packer.release(spots[5]);
    // With four to a shelf, spots 4 to 7 share the second one, so 5 and 6 are neighbours and 16 +
    // 16 gives the 32 asked for.
    packer.release(spots[6]);
    const auto wide = packer.place(32, 16);
    ASSERT_TRUE(wide);
    EXPECT_EQ(*wide, (AtlasSpot{spots[5].x, spots[5].y, 32, 16}));
}

}  // namespace
}  // namespace host
