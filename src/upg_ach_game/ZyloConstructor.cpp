/*
 * Supplies the template's default objects through virtual methods that a game can override one by
 * one. Nothing made here is remembered, so two calls give two separate objects and sharing is left
 * to the caller, as Zylo does with the player profile. The manager methods build on the list
 * methods, while the screen methods go through BasicScreen::make and return the common base type.
 */
#include "upg_ach_game/ZyloConstructor.h"

#include "platform/display/MovieClip.h"
#include "upg_ach_game/game/BaseGame.h"
#include "upg_ach_game/game/BaseLevel.h"
#include "upg_ach_game/player/AchMessenger.h"
#include "upg_ach_game/player/AchievementManager.h"
#include "upg_ach_game/player/PlayerInfo.h"
#include "upg_ach_game/player/Statistic.h"
#include "upg_ach_game/player/UpgradeManager.h"
#include "upg_ach_game/screens/AchievementsScreenTemplate.h"
#include "upg_ach_game/screens/GameScreenTemplate.h"
#include "upg_ach_game/screens/LevelEndScreen.h"
#include "upg_ach_game/screens/LevelWinScreen.h"
#include "upg_ach_game/screens/MainMenuScreenTemplate.h"
#include "upg_ach_game/screens/StartComicsScreenTemplate.h"
#include "upg_ach_game/screens/UpgradesScreenTemplate.h"

namespace velmorra {

// Empty by default, so the plain template offers no upgrades.
std::vector<std::shared_ptr<Upgrade>> ZyloConstructor::upgradesVector() {
    return {};
}

std::vector<std::shared_ptr<Achievement>> ZyloConstructor::achievementsVector() {
    return {};
}

std::shared_ptr<UpgradeManager> ZyloConstructor::upgradeManager() {
    // The list comes from a virtual call, so overriding upgradesVector() alone is enough to fill
    // the standard manager.
    return std::make_shared<UpgradeManager>(upgradesVector());
}

std::shared_ptr<AchievementManager> ZyloConstructor::achievementManager() {
    return std::make_shared<AchievementManager>(achievementsVector());
}

std::shared_ptr<Statistic> ZyloConstructor::statistic() {
    return std::make_shared<Statistic>();
}

std::shared_ptr<PlayerInfo> ZyloConstructor::playerInfo() {
    return std::make_shared<PlayerInfo>();
}

std::shared_ptr<AchMessenger> ZyloConstructor::messenger() {
    return std::make_shared<AchMessenger>();
}

std::shared_ptr<BaseGame> ZyloConstructor::game(std::shared_ptr<platform::MovieClip> gameLayer) {
    return std::make_shared<BaseGame>(std::move(gameLayer));
}

// The declaration's default of 1 is chosen by the static type at the call, so an override with
// another default would give different levels through different pointer types.
std::shared_ptr<BaseLevel> ZyloConstructor::level(std::int32_t levelNumber) {
    return std::make_shared<BaseLevel>(levelNumber);
}

std::shared_ptr<BasicScreen> ZyloConstructor::achievementsScreen() {
    return BasicScreen::make<AchievementsScreenTemplate>();
}

std::shared_ptr<BasicScreen> ZyloConstructor::gameScreen() {
    return BasicScreen::make<GameScreenTemplate>();
}

std::shared_ptr<BasicScreen> ZyloConstructor::levelWinScreen() {
    return BasicScreen::make<LevelWinScreen>();
}

std::shared_ptr<BasicScreen> ZyloConstructor::levelEndScreen() {
    return BasicScreen::make<LevelEndScreen>();
}

std::shared_ptr<BasicScreen> ZyloConstructor::mainMenuScreen() {
    return BasicScreen::make<MainMenuScreenTemplate>();
}

// Zylo::init calls this twice, for the start and the end comics. An override that returned a
// cached screen would register one object under both names.
std::shared_ptr<BasicScreen> ZyloConstructor::startComicsScreen() {
    return BasicScreen::make<StartComicsScreenTemplate>();
}

std::shared_ptr<BasicScreen> ZyloConstructor::upgradesScreen() {
    return BasicScreen::make<UpgradesScreenTemplate>();
}

}  // namespace velmorra
