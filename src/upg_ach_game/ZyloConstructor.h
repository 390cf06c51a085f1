#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class MovieClip;
}

namespace velmorra {

class Achievement;
class AchMessenger;
class BaseGame;
class BaseLevel;
class AchievementManager;
class BasicScreen;
class PlayerInfo;
class Statistic;
class Upgrade;
class UpgradeManager;

/// Makes every object of the template, so that a game can put its own classes in their place. Every
/// call makes a new object that the caller owns. A screen call that gives null leaves its name
/// without a screen.
class ZyloConstructor {
  public:
    virtual ~ZyloConstructor() = default;

    virtual std::vector<std::shared_ptr<Upgrade>> upgradesVector();
    virtual std::vector<std::shared_ptr<Achievement>> achievementsVector();
    /// Takes the list of `upgradesVector`, whose entries each load.
    virtual std::shared_ptr<UpgradeManager> upgradeManager();
    virtual std::shared_ptr<AchievementManager> achievementManager();
    virtual std::shared_ptr<Statistic> statistic();
    virtual std::shared_ptr<PlayerInfo> playerInfo();
    /// A new pop-up messenger each time a screen with a message holder is shown.
    virtual std::shared_ptr<AchMessenger> messenger();

    virtual std::shared_ptr<BaseGame> game(std::shared_ptr<platform::MovieClip> gameLayer);
    virtual std::shared_ptr<BaseLevel> level(std::int32_t levelNumber = 1);

    virtual std::shared_ptr<BasicScreen> achievementsScreen();
    virtual std::shared_ptr<BasicScreen> gameScreen();
    virtual std::shared_ptr<BasicScreen> levelWinScreen();
    virtual std::shared_ptr<BasicScreen> levelEndScreen();
    virtual std::shared_ptr<BasicScreen> mainMenuScreen();
    virtual std::shared_ptr<BasicScreen> startComicsScreen();
    virtual std::shared_ptr<BasicScreen> upgradesScreen();
};

}  // namespace velmorra
