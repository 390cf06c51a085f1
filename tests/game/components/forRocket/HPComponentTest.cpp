/*
 * Checks how hits, armour, repairs and damage stages change the rocket's hit points, and when
 * "destroyed" is sent. Damage goes in through an armoured path for obstacles or a true path that
 * skips armour; either can raise the stage, which in turn caps the hit points of the parts.
 * Reaching zero sends the event once until init is called again, so tests that count it attach a
 * probe before the fatal hit.
 */
#include "game/components/forRocket/HPComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RocketHitFixture.h"
#include "game/events/GameEvent.h"
#include "info/RocketInfo.h"
#include "info/unlocks/UnlockKeys.h"
#include "info/unlocks/UnlockManager.h"

namespace velmorra {
namespace {

/// Counts "destroyed" on the rocket and notes whether the armour upgrade was open when it came.
struct DestroyedProbe {
    int count = 0;
    bool armorUnlockedFirst = false;
    // The unlock is read while the event is being handled, so the flag shows the order of the two
    // and not just the final state.
    void heard(const platform::EntityEvent&) {
        ++count;
        armorUnlockedFirst = !RocketInfo::info().unlocks->isLocked(UnlockKeys::UP_ARMR);
    }
};

class HPComponentTest : public RocketHitFixture {
  protected:
    std::shared_ptr<DestroyedProbe> listen() {
        auto probe = std::make_shared<DestroyedProbe>();
        rocket->addListener(GameEvent::DESTOYED, probe, &DestroyedProbe::heard);
        return probe;
    }
};

TEST_F(HPComponentTest, StageThresholdsDifferForObstacleAndTrueDamage) {
    struct Case {
        bool obstacle;
        double leftFraction;
        int stage;
    };
    const std::vector<Case> cases = {
        {false, 0.65, 0}, {true, 0.65, 1}, {false, 0.6, 0}, {false, 0.59, 1}, {true, 0.7, 0},
    };
    for (const Case& c : cases) {
        // A new component for each case, because a stage reached earlier would survive init and
        // spoil the next result.
        HPComponent hp;
        hp.init(200);
        // For 0.65 this is 70 of 200, leaving 130; init gave no armour, so the hit lands in full.
        const double amount = 200 * (1 - c.leftFraction);
        c.obstacle ? hp.applyDamage(amount) : hp.applyTrueDamage(amount);
        EXPECT_EQ(hp.state(), c.stage) << (c.obstacle ? "hit" : "true") << " to " << c.leftFraction;
    }
}

TEST_F(HPComponentTest, OneStagePerHitAndPartsCappedAtEachStage) {
    auto hp = giveHP(100, 5);
    givePart(RocketBuilder::HEAD, 5, 60);
    givePart(RocketBuilder::FIN_L, 5, 20);
    RocketBuilder::state().partsHP[RocketBuilder::FIN_L] = 4;  // already at 20 %

    hp->applyDamage(95);  // 90 get through: down to 10 %
    EXPECT_DOUBLE_EQ(hp->hp(), 10);
    // One hit moves one stage however deep it goes. Stage 1 caps parts at 60 %: the head drops to
    // 36 of 60, while the fin, at 4, is already under its cap of 12.
    EXPECT_EQ(hp->state(), 1);
    EXPECT_DOUBLE_EQ(partHP(RocketBuilder::HEAD), 36);
    EXPECT_DOUBLE_EQ(partHP(RocketBuilder::FIN_L), 4);

    hp->applyDamage(5);  // stopped by the armour: no stage step
    EXPECT_EQ(hp->state(), 1);
    // One point passes the armour, enough for the next stage. Its cap is 30 %: 18 for the head and
    // 6 for the fin, which keeps its 4.
    hp->applyDamage(6);
    EXPECT_DOUBLE_EQ(hp->hp(), 9);
    EXPECT_EQ(hp->state(), 2);
    EXPECT_DOUBLE_EQ(partHP(RocketBuilder::HEAD), 18);
    EXPECT_DOUBLE_EQ(partHP(RocketBuilder::FIN_L), 4);
}

TEST_F(HPComponentTest, ArmourAndCapsBoundHitsAndRepairs) {
    // The armour is cut to a whole number, so a hit of 5 is stopped entirely.
    auto hp = giveHP(50, 5.9);
    EXPECT_DOUBLE_EQ(hp->armor(), 5);
    hp->applyDamage(5);
    hp->applyTrueDamage(0);
    EXPECT_DOUBLE_EQ(hp->hp(), 50);

    // No armour and a repair of 3: 48 + 3 stops at the maximum of 50, while 40 + 3 gives 43.
    hp->init(50, 0, 3);
    hp->applyTrueDamage(2);
    hp->autoRepair();
    EXPECT_DOUBLE_EQ(hp->hp(), 50);
    hp->applyTrueDamage(10);
    hp->autoRepair();
    EXPECT_DOUBLE_EQ(hp->hp(), 43);
    hp->addHP(100);
    EXPECT_DOUBLE_EQ(hp->hp(), 50);
}

TEST_F(HPComponentTest, ObstacleKillOpensArmourUpgradeBeforeDestroyed) {
    auto hp = giveHP(30, 2);
    auto probe = listen();
    // 38 get past the armour against 30 hit points; the remainder is clamped at zero.
    hp->applyDamage(40, HPComponent::SOURCE_OBSTACLE);
    EXPECT_EQ(probe->count, 1);
    EXPECT_TRUE(probe->armorUnlockedFirst);
    EXPECT_DOUBLE_EQ(hp->hp(), 0);
}

TEST_F(HPComponentTest, TrueKillLeavesZeroOpensNothingAndSendsOncePerInit) {
    auto hp = giveHP(30);
    auto probe = listen();
    hp->applyTrueDamage(45);
    EXPECT_DOUBLE_EQ(hp->hp(), 0);
    EXPECT_TRUE(RocketInfo::info().unlocks->isLocked(UnlockKeys::UP_ARMR));
    hp->applyTrueDamage(5);
    hp->applyDamage(50, HPComponent::SOURCE_OBSTACLE);
    EXPECT_EQ(probe->count, 1);
    EXPECT_DOUBLE_EQ(hp->hp(), 0);
    EXPECT_EQ(hp->state(), 2);

    // Arms the event again, so the next kill counts as the second.
    hp->init(12.5);
    EXPECT_DOUBLE_EQ(hp->hp(), 12.5);
    EXPECT_EQ(hp->state(), 2) << "the damage stage outlives init";
    hp->applyTrueDamage(13);
    EXPECT_EQ(probe->count, 2);
}

TEST_F(HPComponentTest, UnarmedComponentNeverSends) {
    auto hp = giveHP(10);
    auto probe = listen();
    // The last argument disarms the event, and destroy() is then called directly, without any
    // damage.
    hp->init(10, 0, 0, false);
    hp->destroy();
    EXPECT_EQ(probe->count, 0);
}

}  // namespace
}  // namespace velmorra
