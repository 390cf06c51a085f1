/*
 * Achievements are driven here through the statistics they watch. A test sends game values with
 * sendVar, then reads what completion changed: the achievement itself, the part stats, the unlock
 * keys and the bonus statistics. Saving, loading and launching then show which of those effects
 * are stored and which happen just once, at the moment of completing. Several tests write a save
 * by hand and launch on it, so that a load meets values which play would not have left there.
 */
#include "info/achievements/XMLAchievement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "info/ProfileFixture.h"
#include "info/parts/PartStats.h"
#include "info/unlocks/UnlockManager.h"
#include "upg_ach_game/player/AchievementManager.h"

namespace velmorra {
namespace {

class Achievements : public ProfileFixture {
  protected:
    std::shared_ptr<Achievement> achievement(const std::string& id) {
        return profile().ach->getAchievementById(id);
    }
    // The name has to be one the statistics hold, because the result is dereferenced at once.
    double statValue(const char* name) { return stats().getStatByName(name)->getValue(); }
};

TEST_F(Achievements, CompletingPaysIntoTheFlightAndGivesItsBonusForGood) {
    std::vector<std::string> popUps;
    profile().ach->activateCallback([&](Achievement& reached) { popUps.push_back(reached.id()); });
    // One short of the threshold of 1000, so nothing may complete yet.
    stats().sendVar(GameStatistic::HEIGHT, 999);
    EXPECT_FALSE(achievement("ach_fisrt_steps")->isComplete());
    stats().sendVar(GameStatistic::HEIGHT, 1000);
    EXPECT_TRUE(achievement("ach_fisrt_steps")->isComplete()) << "a value equal to the threshold passes";
    EXPECT_EQ(parts().getStat(PartStats::FUEL), 715);
    EXPECT_EQ(statValue("st_fmoneyForAch"), 50);
    EXPECT_EQ(statValue("st_ach"), 1);
    // A further rise past the threshold must bring neither a second pop-up nor a second payment.
    stats().sendVar(GameStatistic::HEIGHT, 1200);
    EXPECT_EQ(popUps, std::vector<std::string>{"ach_fisrt_steps"});
    EXPECT_EQ(statValue("st_fmoneyForAch"), 50);

    // The completion and its fuel bonus come back from the save, while the flight's money belongs
    // to the moment of completing and starts again at 0.
    profile().save();
    launch();
    EXPECT_TRUE(achievement("ach_fisrt_steps")->isComplete());
    EXPECT_EQ(parts().getStat(PartStats::FUEL), 715);
    EXPECT_EQ(statValue("st_fmoneyForAch"), 0) << "a load pays nothing";
    EXPECT_EQ(stats().callbackCount("st_maxH"), 7U) << "the other seven height achievements still watch";
}

TEST_F(Achievements, FifteenthLaunchOpensItsItemAndRaisesTheMoneyFactor) {
    // Each DAY message adds its 1 to the count, so fourteen leave the item one launch short and
    // the next one opens it.
    for (int launchCount = 0; launchCount < 14; ++launchCount) {
        stats().sendVar(GameStatistic::DAY, 1);
    }
    EXPECT_TRUE(profile().unlocks->isLocked("unl_pthEng"));
    stats().sendVar(GameStatistic::DAY, 1);
    EXPECT_FALSE(profile().unlocks->isLocked("unl_pthEng"));
    EXPECT_EQ(parts().getStat(PartStats::MONEY), 1.05);
}

TEST_F(Achievements, AnAbandonedFlightTakesItsCompletionsBack) {
    for (int launchCount = 0; launchCount < 15; ++launchCount) {
        stats().sendVar(GameStatistic::DAY, 1);
    }
    ASSERT_TRUE(achievement("ach_experiensed")->isComplete());
    // Nothing was saved, so this load goes back to the state before the fifteen launches, and the
    // bonus and the unlock must be withdrawn with the completion.
    profile().load();
    EXPECT_FALSE(achievement("ach_experiensed")->isComplete());
    EXPECT_EQ(parts().getStat(PartStats::MONEY), 1);
    EXPECT_TRUE(profile().unlocks->isLocked("unl_pthEng"));
    EXPECT_EQ(statValue("st_day"), 0);
}

TEST_F(Achievements, AThresholdMetBeforeTheLoadCompletesAtTheNextChange) {
    writeSave(R"({"st_maxH": 5000.0})");
    launch();
    EXPECT_FALSE(achievement("ach_fisrt_steps")->isComplete());
    // The 10 is far below 1000. It is the stored maximum of 5000 that completes the achievement,
    // once any new height makes it look again.
    stats().sendVar(GameStatistic::HEIGHT, 10);
    EXPECT_TRUE(achievement("ach_fisrt_steps")->isComplete());
}

TEST_F(Achievements, DamagedLevelsAndStatisticsReadAsDefaults) {
    // Level 7 is cut to the last level and gives its bonus once, hence the same 715 as an ordinary
    // completion. A string or a boolean where a number belongs counts as nothing, while 3.5 is a
    // valid number and is kept unrounded.
    writeSave(R"({"ach_fisrt_steps": 7, "ach_altitude1": "1", "st_maxH": true, "st_upgrRes": "1e9",
                  "st_day": 3.5})");
    launch();
    EXPECT_TRUE(achievement("ach_fisrt_steps")->isComplete()) << "brought down to its last level";
    EXPECT_FALSE(achievement("ach_altitude1")->isComplete());
    EXPECT_EQ(parts().getStat(PartStats::FUEL), 715);
    EXPECT_EQ(statValue("st_maxH"), 0);
    EXPECT_EQ(stats().upgradeResuorse->getValue(), 0);
    EXPECT_EQ(statValue("st_day"), 3.5);
}

TEST_F(Achievements, TheTableHoldsTheInvincibleRow) {
    // The lookup returns the base type, and the cast gives null for a missing row or another
    // class, so the assertion has to precede the reads.
    const auto invincible = std::dynamic_pointer_cast<XMLAchievement>(achievement("ach_invincible"));
    ASSERT_TRUE(invincible);
    EXPECT_EQ(invincible->checkStatName(), "st_objHit");
    EXPECT_EQ(invincible->upgradeCost(), 15);
    EXPECT_EQ(profile().ach->list().size(), 19U);
}

}  // namespace
}  // namespace velmorra
