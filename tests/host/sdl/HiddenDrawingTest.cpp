#include <array>
#include <cstdint>
#include <vector>

#include "OffscreenDrawing.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace host {
namespace {

using HiddenDrawingTest = OffscreenDrawing;

constexpr std::uint32_t kBackground = 0xFF203040;
constexpr std::uint32_t kBand = 0xFF405060;
constexpr std::uint32_t kGreen = 0xFF00C000;

std::shared_ptr<platform::Bitmap> placed(int width, int height, std::uint32_t argb, double x, double y) {
    auto bitmap = std::make_shared<platform::Bitmap>(platform::BitmapData::filled(width, height, argb));
    bitmap->setX(x);
    bitmap->setY(y);
    return bitmap;
}

std::array<std::uint8_t, 3> rgbAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2]};
}

std::array<std::uint8_t, 3> rgbOf(std::uint32_t argb) {
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb)};
}

// Pictures wholly under a later opaque one, and the part of one under an opaque band, are held back and
// the screen uncleared; what shows is what drawing all of it would show, to the row.
TEST_F(HiddenDrawingTest, WhatOpaquePicturesHideStaysHidden) {
    stage->addChild(placed(40, 40, 0xFFFF0000, 100, 100));
    stage->addChild(placed(kWidth, kHeight, kBackground, 0, 0));
    stage->addChild(placed(100, 100, kGreen, 50, 600));
    stage->addChild(placed(kWidth, 150, kBand, 0, 650));
    const std::vector<std::uint8_t> rgba = pixels();
    ASSERT_EQ(rgba.size(), static_cast<std::size_t>(kWidth) * kHeight * 4);
    EXPECT_EQ(rgbAt(rgba, kWidth, 120, 120), rgbOf(kBackground)) << "under the background";
    EXPECT_EQ(rgbAt(rgba, kWidth, 60, 649), rgbOf(kGreen)) << "the last row above the band";
    EXPECT_EQ(rgbAt(rgba, kWidth, 60, 650), rgbOf(kBand)) << "the first row of the band";
    EXPECT_EQ(rgbAt(rgba, kWidth, 60, 699), rgbOf(kBand)) << "under the band";
}

// With the screen a part of the window, the bars beside it are cleared to black although the pictures
// cover all of the screen; both of the window's buffers held the picture before.
TEST_F(HiddenDrawingTest, TheBarsAroundACoveredScreenAreCleared) {
    stage->addChild(placed(kWidth, kHeight, kBackground, 0, 0));
    ASSERT_TRUE(frame());
    device->redrawNext();
    ASSERT_TRUE(frame());
    constexpr int kBar = 100;
    device->setArea({0, kBar, kWidth, kHeight - 2 * kBar});
    device->beginFrame();
    stage->render(*device);
    device->flush();
    SDL_RenderSetViewport(renderer(), nullptr);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);
    ASSERT_EQ(SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), kWidth * 4), 0);
    device->present();
    EXPECT_EQ(rgbAt(rgba, kWidth, 10, 10), (std::array<std::uint8_t, 3>{0, 0, 0})) << "the bar above";
    EXPECT_EQ(rgbAt(rgba, kWidth, 10, kHeight - 10), (std::array<std::uint8_t, 3>{0, 0, 0}))
        << "the bar below";
    EXPECT_EQ(rgbAt(rgba, kWidth, 10, kHeight / 2), rgbOf(kBackground)) << "the screen";
}

}  // namespace
}  // namespace host
