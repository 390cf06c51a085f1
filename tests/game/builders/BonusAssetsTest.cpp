/*
 * Builds each pick-up named in the segment tables with the real art, and checks that its body has
 * the size of its picture and that its bitmap uses the cached pixels. The keys are collected from
 * Level's tables first, then checked against the factory's kinds and the asset library, and only
 * then built. Keys without art skip the test, but a key unknown to the factory fails it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/DrawnPictures.h"
#include "game/Level.h"
#include "game/builders/BonusBuilder.h"
#include "game/components/forRocket/RocketHitFixture.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/BitmapData.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "support/engine/BitmapDataLibrary.h"

namespace velmorra {
namespace {

/// Every pick-up key of every segment table, built by the factory from the game's own art.
class BonusAssetsTest : public RocketHitFixture {
  protected:
    // Base constructors run first, so this load comes after whatever the base fixture has set up.
    BonusAssetsTest() { platform::AssetLibrary::instance().load(VELMORRA_ASSET_DIR); }
};

TEST_F(BonusAssetsTest, EverySegmentPickupIsBuiltAtTheSizeOfItsPicture) {
    // The same key occurs in several segments; the set keeps one of each.
    std::set<std::string> keys;
    for (const char* stage : {Level::SKY, Level::SPACE, Level::MARS}) {
        for (std::int32_t n : Level::definedSegments(stage)) {
            const auto part = Level::buildPart(n);
            for (const auto& [key, chance] : part->bonuses) {
                keys.insert(key);
            }
        }
    }
    ASSERT_FALSE(keys.empty());
    auto& builder = BonusBuilder::instance();
    // The names are gathered over the whole loop so that the skip message lists all the absent art
    // at once.
    std::string missing;
    for (const std::string& key : keys) {
        ASSERT_TRUE(builder.bonuses.contains(key)) << key << " is no pick-up kind";
        if (!platform::AssetLibrary::instance().has(key)) {
            missing += " " + key;
        }
    }
    if (!missing.empty()) {
        GTEST_SKIP() << "the pick-up art is not drawn yet:" << missing;
    }
    for (const std::string& key : keys) {
        const auto picture = BitmapDataLibrary::instance().getBtimapData(key);
        // Two rounds per key: the second pick-up must show the same BitmapData object as the
        // first, which a fresh decode would not give.
        for (int i = 0; i < 2; ++i) {
            const auto pickup = builder.createBonus(key, {0, -3000});
            ASSERT_TRUE(pickup && picture) << key;
            EXPECT_EQ(pickup->component<platform::PhysicsBodyComponent>("Spatial")->size(),
                      (platform::Point{picture->width(), picture->height()}))
                << key;
            // Every pick-up of a kind shows the one cached copy of its pixels: nothing is decoded again.
            std::vector<const platform::Bitmap*> shown;
            collectBitmaps(*pickup->component<platform::DisplayObjectRenderer>("Render")->displayObject(),
                           shown);
            ASSERT_EQ(shown.size(), 1U) << key;
            // Compares pointers, not pixels, so an equal copy would fail.
            EXPECT_EQ(shown.front()->bitmapData(), picture) << key;
            pickup->destroy();
        }
    }
}

}  // namespace
}  // namespace velmorra
