/*
 * Ties the upgrades, the money display and the achievement messages to one window. onShow
 * activates the upgrades with a callback to onBuy and opens the messenger; onTick drives the
 * messenger; onHide saves and then undoes both connections.
 */
#include "upg_ach_game/screens/UpgradesScreenTemplate.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/display/TextField.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/AchMessenger.h"
#include "upg_ach_game/player/AchievementManager.h"
#include "upg_ach_game/player/PlayerInfo.h"
#include "upg_ach_game/player/UpgradeManager.h"
#include "upg_ach_game/screens/DigitCounter.h"
#include "upg_ach_game/screens/MessengerHook.h"

namespace velmorra {

UpgradesScreenTemplate::UpgradesScreenTemplate() {
    _window = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetLibrary::instance().create("UpgradesWindow"));
    if (_window) {
        addChild(_window);
    }
}

void UpgradesScreenTemplate::onShow() {
    BasicScreen::onShow();
    // The upgrades keep the callback, so it holds the screen weakly and a purchase after the
    // screen is gone does nothing.
    std::weak_ptr<UpgradesScreenTemplate> weak = selfAs<UpgradesScreenTemplate>();
    Zylo::playerInfo()->upgrades->activate(*_window, [weak] {
        if (auto alive = weak.lock()) {
            alive->onBuy();
        }
    });
    _messenger = openMessenger(_window);
    // Called once by hand, since the display would otherwise stay unfilled until the first
    // purchase.
    onBuy();
}

void UpgradesScreenTemplate::onBuy() {
    const std::int32_t balance = moneyBalance();
    if (auto money = windowChild<platform::TextField>("resuorseTxt")) {
        money->setText(std::to_string(balance));
    }
    showMoneySh(balance);
}

void UpgradesScreenTemplate::showMoneySh(std::int32_t value) {
    if (auto digits = windowChild<platform::DisplayObjectContainer>("resuorseStr")) {
        // A balance of 1250 appears as 0001250, and 12345678 as 2345678.
        DigitCounter::show(*digits, value, kMoneyDigits);
    }
}

void UpgradesScreenTemplate::onHide() {
    PlayerInfo& player = *Zylo::playerInfo();
    player.save();
    player.upgrades->deactivate();
    // Mirrors openMessenger, which registers a callback only when the holder exists; a window
    // without one has nothing to withdraw.
    if (windowChild("achMessengerHolder")) {
        player.ach->deactivateCallback();
        closeMessenger(_messenger);
    }
    BasicScreen::onHide();
}

void UpgradesScreenTemplate::onTick(double tickSeconds) {
    BasicScreen::onTick(tickSeconds);
    // Null when the window has no holder, and again after onHide.
    if (_messenger) {
        _messenger->update();
    }
}

}  // namespace velmorra
