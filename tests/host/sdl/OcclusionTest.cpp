/*
 * Builds draw lists by hand and checks what the occlusion pass makes of them: for each batch the
 * rectangle of pixels still worth drawing, and whether unblended rectangles paint the entire
 * screen. Batches are listed in drawing order, so only a later one can hide an earlier one.
 * Rectangles run up to but not including their right and bottom, and the cases turn on exactly
 * which edge pixels count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "host/sdl/Occlusion.h"

namespace host {
namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 200;
/// What a batch that nothing hides is let draw.
constexpr PixelRect kScreen{0, 0, kWidth, kHeight};

// Unblended unless a case says otherwise, so a plain quad is one that can hide others.
struct Quad {
    float left, top, right, bottom;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
};

/// Each quad in a batch of its own (a texture of its own), as two triangles cut along a diagonal.
DrawList listOf(const std::vector<Quad>& quads) {
    DrawList list;
    // The occlusion pass is given only the list, so the size of the screen has to be set here.
    list.clear(kWidth, kHeight);
    const std::vector<int> indices = {0, 1, 2, 0, 2, 3};
    // The address goes up by one for each quad, so no two share a texture and none are joined.
    // That keeps one entry in the result for each quad, in the same order; the addresses are never
    // used as textures.
    std::uintptr_t texture = 0x1000;
    for (const Quad& q : quads) {
        const std::vector<SDL_Vertex> corners = {{{q.left, q.top}, {}, {}},
                                                 {{q.right, q.top}, {}, {}},
                                                 {{q.right, q.bottom}, {}, {}},
                                                 {{q.left, q.bottom}, {}, {}}};
        list.add(reinterpret_cast<SDL_Texture*>(texture++), q.blend, SDL_ScaleModeNearest, corners, indices,
                 1, nullptr);
    }
    return list;
}

TEST(OcclusionTest, HoldsBackWhatLaterUnblendedRectanglesHide) {
    // The rectangles in shown match the quads one for one, and an empty one means that nothing of
    // that quad needs drawing.
    struct Case {
        const char* what;
        std::vector<Quad> quads;
        std::vector<PixelRect> shown;
        bool covered;
    };
    const SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // What is left of a picture must be a single rectangle. A band from row 150 down cuts the
    // background to rows 0 to 149, but a block in the middle would leave a frame, so the picture
    // stays whole. Partly covered pixels go to the picture, not to what hides it: edges from 10.25
    // to 20.5 touch columns 10 to 20, giving 10 to 21, and the cover down to row 15 moves the top
    // from 10 to 15.
    const std::vector<Case> cases = {
        {"a picture under a whole-screen one",
         {{10, 10, 20, 20, blend}, {-50, -50, 150, 250}},
         {{}, {0, 0, kWidth, kHeight}},
         true},
        {"a blended picture hides nothing",
         {{10, 10, 20, 20}, {0, 0, kWidth, kHeight, blend}},
         {kScreen, kScreen},
         false},
        {"a band across the bottom shears the background",
         {{0, 0, kWidth, kHeight}, {0, 150, kWidth, kHeight}},
         {{0, 0, kWidth, 150}, kScreen},
         true},
        {"a band down the left side shears it from the left",
         {{0, 0, kWidth, kHeight}, {0, 0, 30, kHeight}},
         {{30, 0, kWidth, kHeight}, kScreen},
         true},
        {"a block in the middle leaves the picture whole",
         {{0, 0, kWidth, kHeight}, {20, 20, 80, 80}},
         {kScreen, kScreen},
         true},
        {"an earlier rectangle hides nothing of a later picture",
         {{0, 0, kWidth, kHeight}, {10, 10, 20, 20}},
         {kScreen, kScreen},
         true},
        {"two halves cover the screen together",
         {{0, 0, kWidth, 100}, {0, 100, kWidth, kHeight}},
         {kScreen, kScreen},
         true},
        {"halves a pixel apart leave a row uncovered",
         {{0, 0, kWidth, 100}, {0, 101, kWidth, kHeight}},
         {kScreen, kScreen},
         false},
        // Pixel row 150 has its centre on the edge at 150.5, so it may or may not be painted.
        {"only rows whose centres lie inside count as hidden",
         {{0, 0, kWidth, kHeight, blend}, {0, 150.5F, kWidth, kHeight}},
         {{0, 0, kWidth, 151}, kScreen},
         false},
        {"the rows and columns a picture's edges pass through are its own",
         {{10.25F, 10.75F, 20.5F, 20.5F, blend}, {0, 0, kWidth, 15}},
         {{10, 15, 21, 21}, kScreen},
         false},
    };
    for (const Case& c : cases) {
        const Occlusion occlusion = occlusionOf(listOf(c.quads));
        EXPECT_EQ(occlusion.shown, c.shown) << c.what;
        EXPECT_EQ(occlusion.screenCovered, c.covered) << c.what;
    }
}

// Only two triangles that fill an upright rectangle hide what is under it: not a turned square, not two
// triangles on the same half.
TEST(OcclusionTest, OnlyUprightRectanglesHide) {
    // This diamond reaches 200 from the centre at 50, 100, and a screen corner is only 50 + 100 =
    // 150 away by the same measure. It does cover the whole screen, and is still not counted
    // because its sides are not upright.
    const std::vector<SDL_Vertex> turned = {
        {{50, -100}, {}, {}}, {{250, 100}, {}, {}}, {{50, 300}, {}, {}}, {{-150, 100}, {}, {}}};
    // With the indices 0, 1, 2, 2, 1, 0 the same half is drawn twice. The two areas add up to 100
    // * 200, just as two proper halves would, so comparing areas alone would wrongly pass it.
    const std::vector<SDL_Vertex> box = {
        {{0, 0}, {}, {}}, {{kWidth, 0}, {}, {}}, {{kWidth, kHeight}, {}, {}}, {{0, kHeight}, {}, {}}};
    const std::vector<SDL_Vertex> small = {{{10, 10}, {}, {}}, {{20, 10}, {}, {}}, {{10, 20}, {}, {}}};
    auto* picture = reinterpret_cast<SDL_Texture*>(0x1000);
    auto* cover = reinterpret_cast<SDL_Texture*>(0x2000);
    for (const auto& [what, corners, indices] :
         {std::tuple{"a turned square", turned, std::vector<int>{0, 1, 2, 0, 2, 3}},
          std::tuple{"one half twice", box, std::vector<int>{0, 1, 2, 2, 1, 0}}}) {
        DrawList list;
        list.clear(kWidth, kHeight);
        list.add(picture, SDL_BLENDMODE_BLEND, SDL_ScaleModeNearest, small, {}, 1, nullptr);
        list.add(cover, SDL_BLENDMODE_NONE, SDL_ScaleModeNearest, corners, indices, 2, nullptr);
        const Occlusion occlusion = occlusionOf(list);
        // The first batch is the small triangle under the cover, which must keep the full screen
        // as its limit.
        EXPECT_EQ(occlusion.shown.front(), kScreen) << what;
        EXPECT_FALSE(occlusion.screenCovered) << what;
    }
}

}  // namespace
}  // namespace host
