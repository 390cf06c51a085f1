/*
 * Runs each case as one textured quad through a DrawList and checks whether texelsOnPixels finds
 * its texels lying exactly on screen pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/sdl/TexelAlignment.h"

namespace host {
namespace {

// A 20 by 10 texture drawn as a quad; only a whole-pixel shift of it, at its own size, counts.
TEST(TexelAlignmentTest, OnlyAWholePixelShiftAtTheTexturesSizeLaysTexelsOnPixels) {
    struct Case {
        const char* what;
        float x, y, width, height, u0;
        bool onPixels;
    };
    // The first two cases both pass: starting at u 1/20 and x 31 puts texel 1 on pixel 31, the
    // same placement as texel 0 on pixel 30.
    const std::vector<Case> cases = {
        {"at a whole pixel", 30, 40, 20, 10, 0, true},
        {"a whole texel into the texture, from a whole pixel", 31, 40, 20, 10, 1.0F / 20, true},
        {"half a pixel off", 30.5F, 40, 20, 10, 0, false},
        {"a fraction of a pixel off down", 30, 40.25F, 20, 10, 0, false},
        {"stretched", 30, 40, 40, 10, 0, false},
        {"squeezed down", 30, 40, 20, 5, 0, false},
    };
    const std::vector<int> indices = {0, 1, 2, 0, 2, 3};
    for (const Case& c : cases) {
        // Adding 1 keeps the quad one whole texture wide in u, so only width and height change the
        // scale: width 40 spreads 20 texels over 40 pixels.
        const float u1 = c.u0 + 1.0F;
        const std::vector<SDL_Vertex> quad = {{{c.x, c.y}, {}, {c.u0, 0}},
                                              {{c.x + c.width, c.y}, {}, {u1, 0}},
                                              {{c.x + c.width, c.y + c.height}, {}, {u1, 1}},
                                              {{c.x, c.y + c.height}, {}, {c.u0, 1}}};
        DrawList list;
        list.clear(100, 100);
        list.add(nullptr, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear, quad, indices, 1, nullptr);
        EXPECT_EQ(texelsOnPixels(list, list.batches().front(), 20, 10), c.onPixels) << c.what;
    }
}

}  // namespace
}  // namespace host
