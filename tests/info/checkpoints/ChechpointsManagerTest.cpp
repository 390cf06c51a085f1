/*
 * Checks a flight's own lists of pending checkpoints against the world's: loading them, using them
 * up, raising the money factor and clearing their marks from the height bar. The fixture's manager
 * already holds its lists when a test begins. Entries are used up from the front, so the rising
 * order of heights matters, and a list must be fetched again once the lists were deleted and
 * loaded.
 */
#include "info/checkpoints/ChechpointsManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/builders/BgBuilder.h"
#include "info/checkpoints/Checkpoint.h"
#include "info/checkpoints/HeightMoneyFactor.h"
#include "platform/core/Run.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace velmorra {
namespace {

/// The lists copied from the world's checkpoints, as every flight start does.
class Checkpoints : public testing::Test {
  protected:
    static std::size_t worldCount(const char* stage) {
        return BgBuilder::instance().getCheckpoints(stage).size();
    }

    platform::Run run;
    ChechpointsManager lists;
};

TEST_F(Checkpoints, AFlightStartBringsBackEveryCheckpointAndLeavesTheWorldsListsWhole) {
    auto& sky = *lists.getCheckpoints(ChechpointsManager::SKY);
    ASSERT_EQ(sky.size(), 10U);
    EXPECT_EQ(lists.getCheckpoints(ChechpointsManager::SPACE)->size(), 7U);
    EXPECT_TRUE(lists.getCheckpoints(ChechpointsManager::MARS)->empty());
    for (std::size_t i = 1; i < sky.size(); ++i) {
        EXPECT_LT(sky[i - 1]->height, sky[i]->height) << "the next checkpoint is the first entry";
    }

    // Uses up half of the flight's list, 10 down to 5. The world must still count 10, or the next
    // load would start short.
    for (int reached = 0; reached < 5; ++reached) {
        sky.erase(sky.begin());
    }
    EXPECT_EQ(worldCount(ChechpointsManager::SKY), 10U);

    // After this the look-up gives null, not an empty list, so `sky` must not be used any more.
    lists.deleteCheckpoints();
    EXPECT_EQ(lists.getCheckpoints(ChechpointsManager::SKY), nullptr);
    lists.load();
    EXPECT_EQ(lists.getCheckpoints(ChechpointsManager::SKY)->size(), 10U);
    EXPECT_EQ(lists.getCheckpoints(ChechpointsManager::SPACE)->size(), 7U);
}

TEST_F(Checkpoints, OnlySkyCheckpointsRaiseTheHeightMoneyFactor) {
    auto& factor = HeightMoneyFactor::instance().value;
    // The factor lives in a shared instance, so it is set first; from 1 the first sky checkpoint
    // makes it 1.5.
    factor = 1;
    lists.getCheckpoints(ChechpointsManager::SKY)->front()->reached(ChechpointsManager::SKY);
    EXPECT_DOUBLE_EQ(factor, 1.5);
    lists.getCheckpoints(ChechpointsManager::SPACE)->front()->reached(ChechpointsManager::SPACE);
    EXPECT_DOUBLE_EQ(factor, 1.5);
}

TEST_F(Checkpoints, ClearingTakesTheBarMarksOffAndKeepsEveryCheckpointPending) {
    platform::Sprite bar;
    for (const char* stage : {ChechpointsManager::SKY, ChechpointsManager::SPACE}) {
        for (const auto& checkpoint : *lists.getCheckpoints(stage)) {
            auto mark = std::make_shared<platform::MovieClip>();
            bar.addChild(mark);
            checkpoint->setImage(mark);
        }
    }
    // 10 sky marks and 7 space marks.
    ASSERT_EQ(bar.numChildren(), 17U);
    lists.clearCheckpoints();
    EXPECT_EQ(bar.numChildren(), 0U);
    EXPECT_EQ(lists.getCheckpoints(ChechpointsManager::SKY)->size(), 10U);
    EXPECT_EQ(lists.getCheckpoints(ChechpointsManager::SKY)->front()->image(), nullptr);
}

}  // namespace
}  // namespace velmorra
