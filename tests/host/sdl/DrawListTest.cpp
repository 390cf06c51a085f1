/*
 * Checks the two things a draw list works out as triangles are added: how much of a triangle lies
 * on the screen, and which triangles can share one batch. The batches index into one common list
 * of vertices and indices, so the second test follows both the counts and the offsets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/sdl/DrawList.h"

namespace host {
namespace {

TEST(DrawListTest, TheAreaOnTheScreenOfATriangle) {
    struct Case {
        const char* what;
        SDL_FPoint a, b, c;
        double area;
    };
    // The triangle over the whole screen has its long side on x + y = 2000, far past the corner at
    // 100, 200, so the full 20000 counts. Winding must not turn an area negative.
    const std::vector<Case> cases = {
        {"inside", {10, 10}, {30, 10}, {10, 40}, 300.0},
        // Of legs 20 and 20, what lies right of x = 0 has legs of 10.
        {"over the left edge", {-10, 0}, {10, 0}, {-10, 20}, 50.0},
        {"outside", {-30, -30}, {-10, -30}, {-30, -10}, 0.0},
        {"over the whole screen", {-1000, -1000}, {3000, -1000}, {-1000, 3000}, 100.0 * 200.0},
        {"wound the other way", {10, 40}, {30, 10}, {10, 10}, 300.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(areaOnScreen(c.a, c.b, c.c, 100, 200), c.area, 0.01) << c.what;
    }
}

// Triangles join the batch before them when it has their texture, blend and filter, and their indices
// then count from the batch's first vertex.
TEST(DrawListTest, JoinsRunsOfOneTextureBlendAndFilter) {
    // Made-up addresses will do, as the test needs only two textures that differ and draws with
    // neither.
    auto* page = reinterpret_cast<SDL_Texture*>(0x1000);
    auto* other = reinterpret_cast<SDL_Texture*>(0x2000);
    const std::vector<SDL_Vertex> triangle(3);
    const std::vector<SDL_Vertex> quad(4);
    const std::vector<int> quadIndices = {0, 1, 2, 0, 2, 3};
    DrawList list;
    list.clear(100, 100);
    list.add(page, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear, triangle, {}, 1, nullptr);
    // Joins the triangle before it, making 3 + 4 vertices and 3 + 6 indices. The triangle's empty
    // index list counts as 0, 1, 2, and the quad's indices move up by 3, so 0, 2, 3 becomes 3, 5,
    // 6.
    list.add(page, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear, quad, quadIndices, 2, nullptr);
    // From here each call changes one thing, first the blend, then the filter, then the texture,
    // and each change starts a batch: 1 + 3 = 4.
    list.add(page, SDL_BLENDMODE_NONE, SDL_ScaleModeLinear, triangle, {}, 3, nullptr);
    list.add(page, SDL_BLENDMODE_NONE, SDL_ScaleModeNearest, triangle, {}, 4, nullptr);
    list.add(other, SDL_BLENDMODE_NONE, SDL_ScaleModeNearest, triangle, {}, 5, nullptr);
    ASSERT_EQ(list.batches().size(), 4U);
    EXPECT_EQ(list.batches()[0].vertexCount, 7);
    EXPECT_EQ(list.batches()[0].indexCount, 9);
    EXPECT_EQ(std::vector<int>(list.indices().begin(), list.indices().begin() + 9),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 3, 5, 6}));
    EXPECT_EQ(list.batches()[1].firstVertex, 7);
    EXPECT_EQ(list.indices()[9], 0) << "a new batch counts from its own first vertex";
}

}  // namespace
}  // namespace host
