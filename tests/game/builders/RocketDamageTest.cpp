/*
 * Checks that RocketDamage keeps a part's hit points and the frame of its damage clip in step. The
 * frame is the last frame less the share of whole hit points left, so a clip moves towards its end
 * as the part wears out.
 */
#include "game/builders/RocketDamage.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/components/forRocket/RocketHitFixture.h"

namespace velmorra {
namespace {

using RocketDamageTest = RocketHitFixture;

TEST_F(RocketDamageTest, FrameFollowsWholeHitPoints) {
    const auto clip = givePart(RocketBuilder::BODY, 5, 40.2);
    // Both values are cut to whole points first: 5 × 29 / 40 = 3.625, cut to 3, gives frame 2.
    RocketDamage::damagePart(RocketBuilder::BODY, 10.5);
    EXPECT_DOUBLE_EQ(partHP(RocketBuilder::BODY), 29.7);
    EXPECT_EQ(clip->currentFrame(), 2);  // 5 - int(5 * 29 / 40)
    EXPECT_FALSE(clip->isPlaying());

    RocketDamage::setAllPartsDamaged(0.6);
    EXPECT_NEAR(partHP(RocketBuilder::BODY), 24.12, 1e-9);
    EXPECT_EQ(clip->currentFrame(), 2);

    RocketDamage::damagePart(RocketBuilder::BODY, 20);
    EXPECT_EQ(clip->currentFrame(), 5);  // 5 - int(5 * 4 / 40)
    RocketDamage::damagePart(RocketBuilder::BODY, 50);
    EXPECT_EQ(clip->currentFrame(), 5) << "below 0 stays on the last frame";
}

TEST_F(RocketDamageTest, CapsOnlyPartsAboveTheFractionAndSparesUnknownNames) {
    const auto head = givePart(RocketBuilder::HEAD, 4, 60);
    const auto fin = givePart(RocketBuilder::FIN_R, 4, 20);
    const auto empty = givePart(RocketBuilder::ENGINE_L, 4, 0);
    RocketBuilder::state().partsHP[RocketBuilder::FIN_R] = 4;
    // The fin has 4 of 20 points, below the cap of 20 × 0.3 = 6. Its frame is set by hand to 3
    // because a redraw would give 4, which would show.
    fin->gotoAndStop(3);

    RocketDamage::setAllPartsDamaged(0.3);
    EXPECT_DOUBLE_EQ(partHP(RocketBuilder::HEAD), 18);
    EXPECT_EQ(head->currentFrame(), 3);  // 4 - int(4 * 0.3)
    EXPECT_DOUBLE_EQ(partHP(RocketBuilder::FIN_R), 4);
    EXPECT_EQ(fin->currentFrame(), 3);

    RocketDamage::damagePart(RocketBuilder::ENGINE_L, 1);
    EXPECT_EQ(empty->currentFrame(), 4) << "a part without hit points shows its last frame";
    RocketDamage::damagePart(RocketBuilder::FIN_M, 1);
    EXPECT_EQ(RocketBuilder::state().partsHP.count(RocketBuilder::FIN_M), 0U);
}

}  // namespace
}  // namespace velmorra
