/*
 * Loads the statistics, upgrades and achievements, then links them, and saves them as one; save()
 * uses the members unchecked, so load() must have run first.
 */
#include "upg_ach_game/player/PlayerInfo.h"

#include "support/data/UserData.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/ZyloConstructor.h"
#include "upg_ach_game/player/AchievementManager.h"
#include "upg_ach_game/player/Statistic.h"
#include "upg_ach_game/player/UpgradeManager.h"

namespace velmorra {

void PlayerInfo::load() {
    if (statictic) {
        statictic->load();
    } else {
        statictic = Zylo::constructor().statistic();
    }
    if (upgrades) {
        upgrades->load();
    } else {
        upgrades = Zylo::constructor().upgradeManager();
    }
    if (ach) {
        ach->load();
    } else {
        ach = Zylo::constructor().achievementManager();
    }
    // Statistic::load() forgets its watchers, so this must follow it on every load, not just the
    // first.
    ach->initStat(*statictic);
}

void PlayerInfo::save() {
    UserData::instance().setData(NEW_GAME_KEY, false);
    statictic->save();
    upgrades->save();
    ach->save();
    // Comes last, so that the flag and all three members are in the store when it is written.
    UserData::instance().save();
}

}  // namespace velmorra
