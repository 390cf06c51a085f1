/*
 * Checks that BitmapHolder keeps its picture as a single smoothed child bitmap centred on its own
 * origin, and that null data removes it.
 */
#include "support/display/BitmapHolder.h"

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace velmorra {
namespace {

TEST(BitmapHolderTest, CentresThePictureToTheWholePixel) {
    struct Case {
        int width, height;
        double x, y;
    };
    // The offset is minus half the size with any half pixel dropped: a width of 101 gives -50, not
    // -50.5, and a 1 by 1 picture stays at 0.
    for (const Case c : {Case{64, 32, -32, -16}, Case{101, 60, -50, -30}, Case{1, 1, 0, 0}}) {
        const auto data = platform::BitmapData::filled(c.width, c.height, 0xFFFFFFFF);
        BitmapHolder holder(data);
        ASSERT_EQ(holder.numChildren(), 1U);
        const auto bitmap = std::dynamic_pointer_cast<platform::Bitmap>(holder.getChildAt(0));
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->bitmapData(), data);
        EXPECT_TRUE(bitmap->smoothing());
        EXPECT_EQ(bitmap->x(), c.x) << c.width;
        EXPECT_EQ(bitmap->y(), c.y) << c.height;
    }
}

TEST(BitmapHolderTest, NoDataLeavesItEmpty) {
    BitmapHolder blank;
    EXPECT_EQ(blank.numChildren(), 0U);
    BitmapHolder holder(platform::BitmapData::filled(64, 32, 0xFFFFFFFF));
    // Null takes away the bitmap already shown; setting data again must then give one child, with
    // none left over.
    holder.setBitmapData(nullptr);
    EXPECT_EQ(holder.numChildren(), 0U);
    holder.setBitmapData(platform::BitmapData::filled(10, 10, 0xFFFFFFFF));
    EXPECT_EQ(holder.numChildren(), 1U);
}

}  // namespace
}  // namespace velmorra
