/*
 * Checks the picture cache, which makes bitmap data by name on first request and hands out the
 * same object until the entry is deleted or all are cleared. Both ways of dropping an entry
 * dispose of its data, even for those still holding it.
 */
#include "support/engine/BitmapDataLibrary.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetLibrary.h"
#include "platform/core/Run.h"
#include "platform/device/TempFolder.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace velmorra {
namespace {

/// A library of one picture, "GroundMarsImg", 64 by 32; its pixels are never read.
struct BitmapDataLibraryTest : ::testing::Test {
    // Only the manifest is written, not the picture file, so the size the tests see comes from the
    // manifest.
    BitmapDataLibraryTest() {
        folder.write("manifest.json", R"({"pictures": {"GroundMarsImg": {"file": "GroundMarsImg.png",
            "width": 64, "height": 32, "originX": 0, "originY": 0, "scale": 2}},
            "sounds": {}, "clips": [], "font": "font.ttf"})");
        platform::AssetLibrary::instance().load(folder.path());
    }

    TempFolder folder;
    // Declared before the cache, so the run exists by the time instance() is called.
    platform::Run run;
    BitmapDataLibrary& cache = BitmapDataLibrary::instance();
    // The manifest knows the picture by the last part of this dotted name alone.
    static constexpr const char* kGround = "assets.bg.GroundMarsImg";
};

TEST_F(BitmapDataLibraryTest, HandsTheSameDataUntilClearedThenFreesIt) {
    const auto first = cache.getBtimapData(kGround);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 64);
    EXPECT_EQ(cache.getBtimapData(kGround), first);
    cache.clear();
    EXPECT_TRUE(first->disposed());
    const auto second = cache.getBtimapData(kGround);
    ASSERT_TRUE(second);
    // The old data is still held here, so the new object can't reuse its address and the
    // comparison means something.
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->disposed());
}

TEST_F(BitmapDataLibraryTest, DeletingOneEntryFreesItAndTheNextRequestMakesItAgain) {
    const auto first = cache.getBtimapData(kGround);
    // Deleting an unknown name leaves the other entries alone.
    cache.deleteBtimap("assets.bg.NoSuchImg");
    EXPECT_FALSE(first->disposed());
    cache.deleteBtimap(kGround);
    EXPECT_TRUE(first->disposed());
    EXPECT_NE(cache.getBtimapData(kGround), first);
}

TEST_F(BitmapDataLibraryTest, EachBitmapIsNewAndUnsmoothedOverTheSharedData) {
    const auto one = cache.getBitmap(kGround);
    const auto two = cache.getBitmap(kGround);
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    // The bitmaps are separate but the data is shared, so dropping the entry affects both.
    EXPECT_EQ(one->bitmapData(), two->bitmapData());
    EXPECT_EQ(one->bitmapData(), cache.getBtimapData(kGround));
    EXPECT_FALSE(one->smoothing());
}

TEST_F(BitmapDataLibraryTest, AnUnknownNameGivesNoData) {
    EXPECT_EQ(cache.getBtimapData("assets.NoSuchImg"), nullptr);
    // Even for an unknown name a bitmap is returned, one without data.
    EXPECT_EQ(cache.getBitmap("assets.NoSuchImg")->bitmapData(), nullptr);
}

}  // namespace
}  // namespace velmorra
