/*
 * Passes each bulk call on to the held upgrades in list order, with no null check, so the list
 * must hold no null pointers.
 */
#include "upg_ach_game/player/UpgradeManager.h"

namespace velmorra {

// The list is already moved into the member when the body runs, so load() walks the member and not
// the emptied parameter.
UpgradeManager::UpgradeManager(List upgrades) : _list(std::move(upgrades)) {
    load();
}

void UpgradeManager::save() {
    for (const auto& upgrade : _list) {
        upgrade->save();
    }
}

void UpgradeManager::load() {
    for (const auto& upgrade : _list) {
        upgrade->load();
    }
}

void UpgradeManager::activate(platform::DisplayObjectContainer& container,
                              const Upgrade::Callback& callback) {
    // One callback serves every upgrade and takes no argument, so it cannot tell which one was
    // bought.
    for (const auto& upgrade : _list) {
        upgrade->activate(container, callback);
    }
}

void UpgradeManager::deactivate() {
    for (const auto& upgrade : _list) {
        upgrade->deactivate();
    }
}

void UpgradeManager::activateOverOut(const Upgrade::Callback& over, const Upgrade::Callback& out) {
    for (const auto& upgrade : _list) {
        upgrade->activateOverOut(over, out);
    }
}

void UpgradeManager::deactivateOverOut() {
    for (const auto& upgrade : _list) {
        upgrade->deactivateOverOut();
    }
}

std::shared_ptr<Upgrade> UpgradeManager::getUpgradeById(const std::string& id) const {
    for (const auto& upgrade : _list) {
        if (upgrade->id() == id) {
            return upgrade;
        }
    }
    return nullptr;
}

}  // namespace velmorra
