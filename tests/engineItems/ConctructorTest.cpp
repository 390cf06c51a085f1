/*
 * Checks the lists of upgrades and achievements that the factory builds from the game's tables,
 * once a profile has been set up. Order counts, as entries are compared by position.
 */
#include "engineItems/Conctructor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "info/ProfileFixture.h"
#include "info/upgrades/HiddenXMLUpgrade.h"
#include "upg_ach_game/player/Achievement.h"

namespace velmorra {
namespace {

using Factory = ProfileFixture;

TEST_F(Factory, UpgradesFollowTheTableAndOnlyKeyedRowsHide) {
    profile();
    Conctructor factory;
    const auto first = factory.upgradesVector();
    const auto second = factory.upgradesVector();
    const std::vector<std::string> ids = {"up_money",     "up_fuel",   "up_air_res", "up_armor",
                                          "up_light_res", "up_weight", "up_boost",   "up_solar"};
    // Fatal, so that the loop cannot index past the end of `first`.
    ASSERT_EQ(first.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(first[i]->id(), ids[i]);
        EXPECT_NE(first[i], second[i]) << "every call makes new objects";
        const auto hidden = std::dynamic_pointer_cast<HiddenXMLUpgrade>(first[i]);
        // The cast gives null for a plain upgrade, so exactly the last two ids must have the
        // hiding type.
        EXPECT_EQ(hidden != nullptr, ids[i] == "up_boost" || ids[i] == "up_solar") << ids[i];
    }
    // Positions follow `ids`: 7 is up_solar, 4 is up_light_res and 5 is up_weight.
    EXPECT_EQ(std::dynamic_pointer_cast<HiddenXMLUpgrade>(first[7])->statName, "unl_upSolar");
    EXPECT_EQ(first[4]->levelCount(), 6);
    EXPECT_EQ(first[5]->levelCount(), 11);
}

TEST_F(Factory, AchievementsFollowTheTable) {
    profile();
    const auto achievements = Conctructor().achievementsVector();
    ASSERT_EQ(achievements.size(), 19U);
    EXPECT_EQ(achievements.front()->id(), "ach_fisrt_steps");
    EXPECT_EQ(achievements[1]->name, "Altitude I ");
    EXPECT_EQ(achievements.back()->id(), "ach_invincible");
}

}  // namespace
}  // namespace velmorra
