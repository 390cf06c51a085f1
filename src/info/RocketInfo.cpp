/*
 * Loads and saves the player's whole profile by calling its managers in a fixed order. The first
 * load creates the managers and later ones reload them in place, so pointers to them stay valid.
 * Saving uses them without a null check, so a load must come first.
 */
#include "info/RocketInfo.h"

#include "info/GameStatistic.h"
#include "info/IngameHelpManager.h"
#include "info/challenges/ChallengesManager.h"
#include "info/checkpoints/ChechpointsManager.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "info/unlocks/UnlockManager.h"
#include "settings/GameSettings.h"
#include "support/data/UserData.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/StoredValues.h"

namespace velmorra {

namespace {
constexpr const char* kParticlesKey = "part_on";
constexpr const char* kMouseControlKey = "mouse_c";
/// Pixels per tick that pick-ups within reach move toward the rocket, before any part adds to it.
constexpr double kBaseGatherPower = 5.0;
}  // namespace

RocketInfo& RocketInfo::info() {
    // The reference cast throws std::bad_cast if the profile is of another type.
    return dynamic_cast<RocketInfo&>(*Zylo::playerInfo());
}

GameStatistic& RocketInfo::statistic() {
    return dynamic_cast<GameStatistic&>(*info().statictic);
}

void RocketInfo::load() {
    // The unlocks come first because the parts and the challenges are constructed with them.
    if (unlocks) {
        unlocks->load();
    } else {
        unlocks = std::make_shared<UnlockManager>();
    }
    if (parts) {
        parts->load();
    } else {
        parts = std::make_shared<PartsManager>(unlocks);
    }
    parts->addStat(PartStats::GATHER_POWER, kBaseGatherPower);
    // Money rules in GameStatistic find the parts through this instance.
    PartsManager::setInstance(parts);
    if (checkpt) {
        checkpt->load();
    } else {
        checkpt = std::make_shared<ChechpointsManager>();
    }
    PlayerInfo::load();
    parts->loadMisc();
    if (challenges) {
        challenges->load();
    } else {
        challenges = std::make_shared<ChallengesManager>(unlocks);
    }
    // Needs the statistics to exist, so it follows the base load.
    challenges->initStat(*statictic);
    if (ingHelp) {
        ingHelp->load();
    } else {
        // The constructor reads the flags itself, so no load() call is needed here.
        ingHelp = std::make_shared<IngameHelpManager>();
    }
    GameSettings::setParticlesOn(stored::flag(kParticlesKey, true));
    GameSettings::setMouseControll(stored::flag(kMouseControlKey, false));
    SoundManager::instance().load();
}

void RocketInfo::save() {
    UserData& store = UserData::instance();
    unlocks->save();
    parts->save();
    checkpt->save();
    challenges->save();
    ingHelp->save();
    SoundManager::instance().save();
    store.setData(kMouseControlKey, GameSettings::mouseControll());
    store.setData(kParticlesKey, GameSettings::particlesOn());
    PlayerInfo::save();
}

}  // namespace velmorra
