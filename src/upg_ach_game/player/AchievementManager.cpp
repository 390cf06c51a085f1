/*
 * Passes each bulk call on to the achievements through their own methods, so a subclass can answer
 * in its own way. The list is set at construction and offers only a const view afterwards. Its
 * entries are called without a null check, so each must point to an achievement.
 */
#include "upg_ach_game/player/AchievementManager.h"

namespace velmorra {

AchievementManager::AchievementManager(List achievements) : _list(std::move(achievements)) {
    // Levels are read during construction, so a new manager can be hooked to the statistics at
    // once, with no second load.
    load();
}

void AchievementManager::initStat(Statistic& statistic) {
    for (const auto& achievement : _list) {
        achievement->initStat(statistic);
    }
}

void AchievementManager::save() {
    for (const auto& achievement : _list) {
        achievement->save();
    }
}

void AchievementManager::load() {
    for (const auto& achievement : _list) {
        achievement->load();
    }
}

void AchievementManager::activate(platform::DisplayObjectContainer& container) {
    for (const auto& achievement : _list) {
        achievement->activate(container);
    }
}

void AchievementManager::deactivate() {
    for (const auto& achievement : _list) {
        achievement->deactivate();
    }
}

void AchievementManager::activateCallback(const Achievement::Callback& callback) {
    for (const auto& achievement : _list) {
        achievement->activateCallback(callback);
    }
}

void AchievementManager::deactivateCallback() {
    for (const auto& achievement : _list) {
        achievement->deactivateCallback();
    }
}

// Each achievement takes its own copy of both functions. An argument left out arrives as an empty
// function.
void AchievementManager::activateMouseActions(const Achievement::MouseAction& over,
                                              const Achievement::MouseAction& leave) {
    for (const auto& achievement : _list) {
        achievement->activateMouseActions(over, leave);
    }
}

void AchievementManager::deactivateMouseActions() {
    for (const auto& achievement : _list) {
        achievement->deactivaMouseActions();
    }
}

std::shared_ptr<Achievement> AchievementManager::getAchievementById(const std::string& id) const {
    for (const auto& achievement : _list) {
        // The match is on the constructor's id, which is also the save key, not on the public
        // `name` field.
        if (achievement->id() == id) {
            return achievement;
        }
    }
    return nullptr;
}

}  // namespace velmorra
