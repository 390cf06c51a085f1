/*
 * Checks how the profile moves between the live game objects and the save store: which defaults it
 * writes, what save keeps and what load brings back. The fixture opens the store, but the profile
 * is made by the first call to profile(), so tests make that call before they look at the store or
 * the static settings. launch stands for a restart on the same folder.
 */
#include "info/RocketInfo.h"

#include <gtest/gtest.h>

#include "info/IngameHelpManager.h"
#include "info/ProfileFixture.h"
#include "info/checkpoints/ChechpointsManager.h"
#include "info/parts/PartStats.h"
#include "settings/GameSettings.h"
#include "upg_ach_game/player/PlayerInfo.h"

namespace velmorra {
namespace {

using Profile = ProfileFixture;

TEST_F(Profile, ANewPlayerLeavesEveryDefaultItReadsInTheStore) {
    profile();
    for (const char* key : IngameHelpManager::kKeys) {
        EXPECT_EQ(stored(key), Value(false)) << key;
    }
    EXPECT_EQ(stored("part_on"), Value(true));
    EXPECT_EQ(stored("mouse_c"), Value(false));
    EXPECT_EQ(stored("up_money"), Value(0));
    EXPECT_EQ(stored("ach_fisrt_steps"), Value(0));
    EXPECT_EQ(stored("_hup_boost"), Value(true));
    EXPECT_TRUE(stored(PlayerInfo::NEW_GAME_KEY).isNone()) << "a new player until the first save";
    profile().save();
    EXPECT_EQ(stored(PlayerInfo::NEW_GAME_KEY), Value(false));
}

// The checkpoint lists are there from the profile's first load on, before any flight has started: ten
// in the sky, seven in space, none on Mars; and a later load fills them again.
TEST_F(Profile, TheFirstLoadFillsTheCheckpointLists) {
    // The second pass loads over lists already filled; 10 and 7 again, not 20 and 14, show that
    // load does not append to them.
    for (int load = 0; load < 2; ++load) {
        if (load > 0) {
            profile().load();
        }
        ChechpointsManager& lists = *profile().checkpt;
        ASSERT_TRUE(lists.getCheckpoints(ChechpointsManager::SKY)) << load;
        EXPECT_EQ(lists.getCheckpoints(ChechpointsManager::SKY)->size(), 10U) << load;
        EXPECT_EQ(lists.getCheckpoints(ChechpointsManager::SPACE)->size(), 7U) << load;
        EXPECT_TRUE(lists.getCheckpoints(ChechpointsManager::MARS)->empty()) << load;
    }
}

TEST_F(Profile, SettingsAndHintsSurviveARestartOnlyAfterASave) {
    profile();
    GameSettings::setParticlesOn(false);
    GameSettings::setMouseControll(true);
    profile().ingHelp->data[IngameHelpManager::BOOSTERS] = true;
    // Loading without a save drops the three changes and brings back the stored defaults.
    profile().load();
    EXPECT_TRUE(GameSettings::particlesOn());
    EXPECT_FALSE(profile().ingHelp->data[IngameHelpManager::BOOSTERS]);

    GameSettings::setParticlesOn(false);
    GameSettings::setMouseControll(true);
    profile().ingHelp->data[IngameHelpManager::BOOSTERS] = true;
    profile().save();
    // Ending the old launch flushes its pending records, so the new one finds them in the folder.
    launch();
    profile();
    EXPECT_FALSE(GameSettings::particlesOn());
    EXPECT_TRUE(GameSettings::mouseControll());
    EXPECT_TRUE(profile().ingHelp->data[IngameHelpManager::BOOSTERS]);
    EXPECT_FALSE(profile().ingHelp->data[IngameHelpManager::MONEY]);
}

TEST_F(Profile, DamagedSettingsReadAsDefaults) {
    // Each value has the wrong type and would give the opposite of the default if read as true or
    // false: 0 would turn particles off, "true" and 1 would turn the others on.
    writeSave(R"({"part_on": 0, "mouse_c": "true", "ih_m": 1})");
    launch();
    profile();
    EXPECT_TRUE(GameSettings::particlesOn());
    EXPECT_FALSE(GameSettings::mouseControll());
    EXPECT_FALSE(profile().ingHelp->data[IngameHelpManager::MONEY]);
}

TEST_F(Profile, AReloadRebuildsTheSameProfile) {
    giveMoney(5000);
    stats().sendVar(GameStatistic::DAY, 1);
    stats().sendVar(GameStatistic::HIT, 2);
    parts().install(part("head", "pt_head2"));
    // load rebuilds from the store, so the changes must be saved first; the weight is taken before
    // load to compare with afterwards.
    profile().save();
    const double weight = parts().getStatValue(PartStats::WEIGHT);
    profile().load();
    EXPECT_EQ(parts().head()->id(), "pt_head2");
    EXPECT_EQ(parts().getStatValue(PartStats::WEIGHT), weight);
    EXPECT_EQ(parts().getStat(PartStats::GATHER_POWER), 5) << "the fixed amount is not added twice";
    EXPECT_EQ(stats().upgradeResuorse->getValue(), 5000);
    EXPECT_EQ(stats().day->getValue(), 1);
    EXPECT_EQ(stats()._hit->getValue(), 0) << "per-flight counts are not kept";
}

}  // namespace
}  // namespace velmorra
