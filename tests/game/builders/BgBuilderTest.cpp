/*
 * Pins the fixed data that BgBuilder hands out for each stage: its height, background tiles, tile
 * size and checkpoints, and the fraction used by the height bar. Stages are looked up by name in
 * one shared instance, and a name it does not know yields zeros and empty lists instead of an
 * error.
 */
#include "game/builders/BgBuilder.h"

#include <gtest/gtest.h>

#include "info/checkpoints/Checkpoint.h"
#include "platform/core/Run.h"

namespace velmorra {
namespace {

class BgBuilderTest : public ::testing::Test {
  protected:
    platform::Run run;
    BgBuilder& bg = BgBuilder::instance();
};

TEST_F(BgBuilderTest, StageHeightsAndUnknownNames) {
    EXPECT_EQ(bg.getHeight("sky"), 60000);
    EXPECT_EQ(bg.getHeight("space"), 200000);
    EXPECT_EQ(bg.getHeight("mars"), 15000);
    // "Sky" is in the list because the lookup is case-sensitive.
    for (const char* other : {"", "Sky", "moon"}) {
        EXPECT_EQ(bg.getHeight(other), 0) << other;
        EXPECT_DOUBLE_EQ(bg.getHeightBarPos(other, 1000), 0.0) << other;
        EXPECT_TRUE(bg.getImages(other).empty()) << other;
        EXPECT_TRUE(bg.getCheckpoints(other).empty()) << other;
    }
}

TEST_F(BgBuilderTest, HeightBarFractionIsUnclampedPerStage) {
    const struct {
        const char* stage;
        double h;
        double fraction;
    } cases[] = {
        {"sky", 60000, 1.0}, {"space", 60000, 0.0}, {"space", 130000, 0.5},
        {"mars", 7500, 0.5}, {"sky", 90000, 1.5},   {"space", 1000, (1000.0 - 60000) / 140000},
    };
    // The fraction is measured from the foot of the stage, not from the ground: space runs from
    // 60000 to 200000, so 130000 gives 70000 / 140000 = 0.5. Below the foot it turns negative, and
    // above the top it exceeds 1.
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(bg.getHeightBarPos(c.stage, c.h), c.fraction) << c.stage << " " << c.h;
    }
    EXPECT_LT(bg.getHeightBarPos("space", 1000), 0.0);
}

TEST_F(BgBuilderTest, TilesBottomFirst) {
    const auto& sky = bg.getImages("sky");
    ASSERT_EQ(sky.size(), 35U);
    EXPECT_EQ(sky.front(), "assets.bg.Sky1_Img");
    EXPECT_EQ(sky[7], "assets.bg.Sky8_Img");
    // Eight sky pictures come first, and the same space picture fills the other 27 places.
    for (std::size_t i = 8; i < sky.size(); ++i) {
        EXPECT_EQ(sky[i], "assets.bg.Space1_Img") << i;
    }
    const auto& mars = bg.getImages("mars");
    ASSERT_EQ(mars.size(), 6U);
    // The Mars pictures are numbered from the top down, so the bottom-first list starts at 6 and
    // ends at 1.
    EXPECT_EQ(mars.front(), "assets.bg.Mars6_Img");
    EXPECT_EQ(mars.back(), "assets.bg.Mars1_Img");
    EXPECT_DOUBLE_EQ(bg.getSize("sky").y, 700);
    EXPECT_DOUBLE_EQ(bg.getSize("mars").x, 1600);
}

TEST_F(BgBuilderTest, CheckpointsAreSharedAndRising) {
    const auto& sky = bg.getCheckpoints("sky");
    ASSERT_EQ(sky.size(), 10U);
    EXPECT_DOUBLE_EQ(sky.front()->height, 2000);
    EXPECT_DOUBLE_EQ(sky.front()->reward, 20);
    EXPECT_DOUBLE_EQ(sky.back()->height, 55000);
    EXPECT_DOUBLE_EQ(sky.back()->reward, 300);
    const auto& space = bg.getCheckpoints("space");
    ASSERT_EQ(space.size(), 7U);
    EXPECT_DOUBLE_EQ(space.front()->height, 65000);
    EXPECT_DOUBLE_EQ(space.back()->reward, 650);
    EXPECT_TRUE(bg.getCheckpoints("mars").empty());
    for (const auto* list : {&sky, &space}) {
        // Starts at 1 because each height is compared with the one before it; equal neighbours
        // fail as well.
        for (std::size_t i = 1; i < list->size(); ++i) {
            EXPECT_LT((*list)[i - 1]->height, (*list)[i]->height);
        }
    }
    // Every flight copies the same objects.
    EXPECT_EQ(bg.getCheckpoints("sky")[3].get(), sky[3].get());
}

}  // namespace
}  // namespace velmorra
