#include <cstdint>
#include <optional>
#include <vector>

#include "OffscreenDrawing.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"

namespace host {
namespace {

using AtlasDrawingTest = OffscreenDrawing;

std::shared_ptr<platform::Bitmap> placed(std::shared_ptr<platform::BitmapData> data, double x, double y) {
    auto bitmap = std::make_shared<platform::Bitmap>(std::move(data));
    bitmap->setX(x);
    bitmap->setY(y);
    return bitmap;
}

// Small pictures share a page, so a run of different ones, and solid shapes among them, is one call;
// a picture too large for a page, or one added in white, is a call of its own.
TEST_F(AtlasDrawingTest, ARunOfSmallPicturesAndShapesIsOneCall) {
    for (int i = 0; i < 12; ++i) {
        const auto colour = static_cast<std::uint32_t>(0x80000000U | (0x101010U * static_cast<unsigned>(i)));
        stage->addChild(placed(platform::BitmapData::filled(20 + i, 16, colour), 30.0 * i, 40));
        if (i == 5) {
            auto square = std::make_shared<platform::Shape>();
            square->graphics().fillRect({0, 0, 10, 10}, 0x2EC4C6, 0.5);
            stage->addChild(square);
        }
    }
    ASSERT_TRUE(frame());
    EXPECT_EQ(device->lastFrame().draws, 1);

    stage->addChild(placed(platform::BitmapData::filled(TextureAtlas::kMostWidth + 1, 8, 0x80FFFFFF), 0, 0));
    ASSERT_TRUE(frame());
    EXPECT_EQ(device->lastFrame().draws, 2);
}

// Blending an opaque picture at full alpha gives what it covers nothing of, so it is drawn without; the
// blended area counts what is drawn with blending, on the screen only.
TEST_F(AtlasDrawingTest, OpaquePicturesAtFullAlphaAreNotBlended) {
    auto background = placed(platform::BitmapData::filled(kWidth, kHeight, 0xFF203040), 0, 0);
    stage->addChild(background);
    ASSERT_TRUE(frame());
    EXPECT_DOUBLE_EQ(device->lastFrame().blendedScreens, 0.0);

    background->setAlpha(0.5);
    ASSERT_TRUE(frame());
    EXPECT_NEAR(device->lastFrame().blendedScreens, 1.0, 1e-6);

    background->setAlpha(1.0);
    // Half of it off the screen; translucent texels want blending.
    stage->addChild(placed(platform::BitmapData::filled(kWidth, kHeight, 0xFEFFFFFF), kWidth / 2.0, 0));
    ASSERT_TRUE(frame());
    EXPECT_NEAR(device->lastFrame().blendedScreens, 0.5, 1e-6);
}

// A picture filtered at its edge reads its own edge texels, as from a texture of its own, never its
// neighbour's on the page.
TEST_F(AtlasDrawingTest, FilteringAtAPicturesEdgeDoesNotReachItsNeighbours) {
    auto red = placed(platform::BitmapData::filled(6, 6, 0xFFFF0000), 100.5, 100.5);
    red->setScaleX(30.3);
    red->setScaleY(30.3);
    stage->addChild(red);
    // Made next, so placed beside it on the page.
    stage->addChild(placed(platform::BitmapData::filled(6, 6, 0xFF0000FF), 400, 700));
    const std::vector<std::uint8_t> rgba = pixels();
    ASSERT_EQ(rgba.size(), static_cast<std::size_t>(kWidth) * kHeight * 4);
    int red_pixels = 0;
    for (int y = 0; y < 690; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* texel = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            ASSERT_EQ(texel[2], 0) << "blue at " << x << "," << y;
            red_pixels += texel[0] == 0xFF ? 1 : 0;
        }
    }
    // 6 texels at 30.3 each way, give or take an edge row.
    EXPECT_NEAR(red_pixels, 182 * 182, 2 * 182);
}

// A page emptied is kept while it is the only empty one, so that pictures coming and going do not make
// and free a page each time; a second empty page is given back.
TEST_F(AtlasDrawingTest, OneEmptyPageIsKeptForThePicturesToCome) {
    SDL_Surface* large = SDL_CreateRGBSurfaceWithFormat(
        0, TextureAtlas::kMostWidth, TextureAtlas::kMostHeight, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(large, nullptr);
    TextureAtlas atlas(renderer());
    std::vector<AtlasPlace> first;
    std::optional<AtlasPlace> spill;
    while (!spill) {
        const std::optional<AtlasPlace> place = atlas.place(*large);
        ASSERT_TRUE(place);
        if (atlas.pages() == 2) {
            spill = place;
        } else {
            first.push_back(*place);
        }
    }
    atlas.release(*spill);
    EXPECT_EQ(atlas.pages(), 2U) << "the emptied page waits";
    const std::optional<AtlasPlace> again = atlas.place(*large);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->page, spill->page) << "and is taken again";
    atlas.release(*again);
    for (const AtlasPlace& place : first) {
        atlas.release(place);
    }
    EXPECT_EQ(atlas.pages(), 1U) << "two empty pages are one too many";
    SDL_FreeSurface(large);
}

}  // namespace
}  // namespace host
