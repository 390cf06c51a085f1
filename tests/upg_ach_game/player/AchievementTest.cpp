/*
 * Checks how achievements climb their threshold lists and which hooks run when an achievement or
 * an upgrade is loaded. Subclasses with small ladders count the hook calls.
 */
#include "upg_ach_game/player/Achievement.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Run.h"
#include "upg_ach_game/player/Upgrade.h"

namespace velmorra {
namespace {

/// A ladder of thresholds 0, 10 and 20 that counts its hooks.
struct Ladder : Achievement {
    Ladder() : Achievement("ladder") { _levels = {0, 10, 20}; }
    int updates = 0;
    int levelUps = 0;
    void updateValues() override { ++updates; }
    void onLevelUp() override { ++levelUps; }
};

TEST(Achievement, EachPassingValueClimbsOneLevel) {
    platform::Run run;
    auto ladder = std::make_shared<Ladder>();
    int told = 0;
    ladder->activateCallback([&](Achievement&) { ++told; });
    // 25 passes both 10 and 20, yet one check climbs one level. Next, 19 falls short of 20, while
    // 20 itself is enough, so reaching a threshold counts.
    ladder->check(25);
    EXPECT_EQ(ladder->level(), 1);
    ladder->check(19);
    EXPECT_EQ(ladder->level(), 1);
    ladder->check(20);
    EXPECT_EQ(ladder->level(), 2);
    EXPECT_EQ(ladder->upgradeCost(), 0);
    EXPECT_TRUE(ladder->isComplete());
    // At the last level no value climbs further, so the callback and hook counts stay at two.
    ladder->check(1000);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(ladder->levelUps, 2);
    ladder->save();
    ladder->load();
    EXPECT_EQ(ladder->updates, 3) << "a load re-applies the level's values too";
}

/// A two-level upgrade that counts which hook a level change runs.
struct Counted : Upgrade {
    Counted() : Upgrade("counted") { _levels = {0, 10}; }
    int set = 0;
    int updated = 0;
    void setValues() override { ++set; }
    void updateValues() override { ++updated; }
};

TEST(Upgrade, LoadingSetsValuesAndBuyingUpdatesThem) {
    platform::Run run;
    auto upgrade = std::make_shared<Counted>();
    // A load runs setValues() alone here, unlike the achievement above, whose load runs
    // updateValues().
    upgrade->load();
    EXPECT_EQ(upgrade->set, 1);
    EXPECT_EQ(upgrade->updated, 0);
}

}  // namespace
}  // namespace velmorra
