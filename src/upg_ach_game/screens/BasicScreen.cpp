/*
 * Runs the controls that the game's screens share, on whatever window the subclass supplies.
 * Showing a screen calls activateElements, which finds children by name, attaches click listeners
 * and sets each control's starting state; hiding it calls deactivateElements, which finds the same
 * children again and detaches them. Both calls must therefore see the same window. Clicks either
 * change a sound or quality setting and redraw its button from the new state, or go to another
 * screen. The settings themselves live in the sound manager and the stage, so the buttons hold no
 * state of their own.
 */
#include "upg_ach_game/screens/BasicScreen.h"

#include <string>

#include "MobileData/AdMobAds.h"
#include "MobileData/ChartboostAds.h"
#include "MobileVars.h"
#include "platform/core/Numbers.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/entity/ScreenManager.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/BaseSounds.h"
#include "upg_ach_game/Screens.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/PlayerInfo.h"
#include "upg_ach_game/player/Statistic.h"

namespace velmorra {

namespace {

using platform::Event;
using platform::MovieClip;
using platform::TouchEvent;

constexpr int kPlayingFrame = 1;
constexpr int kMutedFrame = 2;

// Reads the mute state from the sound manager each time instead of flipping the frame, so the
// button cannot drift from the real setting. A null button is skipped.
void setMuteFrame(const std::shared_ptr<MovieClip>& button, std::int32_t category) {
    if (button) {
        button->gotoAndStop(SoundManager::instance().isMuted(category) ? kMutedFrame : kPlayingFrame);
    }
}

}  // namespace

/// A navigation child and the handler its click runs.
struct BasicScreen::NavButton {
    const char* name;
    void (BasicScreen::*handler)(Event&);
};

// Wiring and unwiring both walk this table, so a new row is enough to add a button and its
// listener is removed again on hide. The handlers are virtual, so a row also reaches a subclass
// override.
const BasicScreen::NavButton BasicScreen::kNavButtons[] = {
    {"mainMenuBtn", &BasicScreen::onMainMenuClick},       {"gameBtn", &BasicScreen::onGameClick},
    {"upgrBtn", &BasicScreen::onUpgradesClick},           {"achBtn", &BasicScreen::onAchievmentsClick},
    {"startComicsBtn", &BasicScreen::onStartComicsClick}, {"endComicsBtn", &BasicScreen::onEndComicsClick},
    {"levelEndBtn", &BasicScreen::onLevelEndClick},       {"levelWinBtn", &BasicScreen::onLevelWinClick},
    {"creditsBtn", &BasicScreen::onCreditsWinClick},
};

BasicScreen::BasicScreen() = default;
BasicScreen::~BasicScreen() = default;

void BasicScreen::gameVars() {
    // Needs the screen to be owned by a shared pointer already; called from a constructor,
    // shared_from_this would throw. That is why this is separate from construction.
    auto self = selfAs<BasicScreen>();
    addEventListener(Event::ACTIVATE, self, &BasicScreen::gameActivate);
    addEventListener(Event::DEACTIVATE, self, &BasicScreen::gameDeactivate);
}

void BasicScreen::gameDeactivate(Event&) {
    SoundManager::instance().stop();
}
void BasicScreen::gameActivate(Event&) {
    SoundManager::instance().play();
}

void BasicScreen::onShow() {
    // A virtual call: a subclass adds its own controls by overriding activateElements and need not
    // override onShow for them.
    activateElements();
}
void BasicScreen::onHide() {
    deactivateElements();
}

void BasicScreen::activateElements() {
    // There may be no current stage yet; the touch mode is then left as it is.
    if (auto stage = platform::Stage::current()) {
        stage->setMultitouchMode(platform::MultitouchInputMode::TouchPoint);
    }
    wireNavigation();
    auto self = selfAs<BasicScreen>();
    if (auto quality = windowChild("qualityBtn")) {
        // The quality belongs to the stage, so the button's frame cannot be chosen before the
        // screen is on one; onAddedToStage does it then.
        addEventListener(Event::ADDED_TO_STAGE, self, &BasicScreen::onAddedToStage);
        quality->addEventListener(TouchEvent::CLICK, self, &BasicScreen::onQualityClick);
    }
    if (auto sound = windowChild("soundBtn")) {
        setupSoundBtn();
        sound->addEventListener(TouchEvent::CLICK, self, &BasicScreen::onSoundClick);
    }
    if (auto music = windowChild("musicBtn")) {
        setupMusicBtn();
        music->addEventListener(TouchEvent::CLICK, self, &BasicScreen::onMusicClick);
    }
    // Written once per activation: a balance that changes while the screen is shown does not reach
    // this text from here.
    if (auto money = windowChild<platform::TextField>("resuorseTxt")) {
        money->setText(std::to_string(moneyBalance()));
    }
}

// Each removal names the same event and handler as its counterpart in activateElements; keep the
// two in step. The children are looked up in the current window, so replacing the window between
// the two calls would leave the listeners on the old one.
void BasicScreen::deactivateElements() {
    unwireNavigation();
    if (auto quality = windowChild("qualityBtn")) {
        // Still needed when the screen was hidden before it reached the stage; otherwise
        // onAddedToStage has already removed this listener.
        removeEventListener(Event::ADDED_TO_STAGE, this, &BasicScreen::onAddedToStage);
        quality->removeEventListener(TouchEvent::CLICK, this, &BasicScreen::onQualityClick);
    }
    if (auto sound = windowChild("soundBtn")) {
        setupSoundBtn();
        sound->removeEventListener(TouchEvent::CLICK, this, &BasicScreen::onSoundClick);
    }
    if (auto music = windowChild("musicBtn")) {
        setupMusicBtn();
        music->removeEventListener(TouchEvent::CLICK, this, &BasicScreen::onMusicClick);
    }
}

void BasicScreen::wireNavigation() {
    auto self = selfAs<BasicScreen>();
    for (const NavButton& nav : kNavButtons) {
        if (auto button = windowChild(nav.name)) {
            button->addEventListener(TouchEvent::CLICK, self, nav.handler);
        }
    }
}

void BasicScreen::unwireNavigation() {
    for (const NavButton& nav : kNavButtons) {
        if (auto button = windowChild(nav.name)) {
            button->removeEventListener(TouchEvent::CLICK, this, nav.handler);
        }
    }
}

void BasicScreen::onAddedToStage(Event&) {
    // Runs once per activation; the next activateElements listens again.
    removeEventListener(Event::ADDED_TO_STAGE, this, &BasicScreen::onAddedToStage);
    setupQualityBtn();
}

void BasicScreen::setupMusicBtn() {
    // Asks for a movie clip, while the click is wired to a child of any display kind. A button of
    // another kind still toggles the mute but shows no frame.
    setMuteFrame(windowChild<MovieClip>("musicBtn"), SoundManager::MUSIC);
}

void BasicScreen::onMusicClick(Event&) {
    SoundManager::instance().toggleMute(SoundManager::MUSIC);
    setupMusicBtn();
}

void BasicScreen::setupSoundBtn() {
    setMuteFrame(windowChild<MovieClip>("soundBtn"), SoundManager::SFX);
}

void BasicScreen::onSoundClick(Event&) {
    SoundManager::instance().toggleMute(SoundManager::SFX);
    setupSoundBtn();
}

void BasicScreen::setupQualityBtn() {
    auto button = windowChild<MovieClip>("qualityBtn");
    // Without a stage there is no quality to read, so the button keeps its frame.
    platform::Stage* onStage = stage();
    if (!button || onStage == nullptr) {
        return;
    }
    switch (onStage->quality()) {
        case platform::RenderQuality::Low:
            button->gotoAndStop(1);
            break;
        case platform::RenderQuality::Medium:
            button->gotoAndStop(2);
            break;
        case platform::RenderQuality::High:
            button->gotoAndStop(3);
            break;
    }
}

void BasicScreen::onQualityClick(Event&) {
    if (platform::Stage* onStage = stage()) {
        using platform::RenderQuality;
        // Each click steps the quality down and wraps from the lowest to the highest: high,
        // medium, low, high. The button's frames thus run 3, 2, 1, 3.
        switch (onStage->quality()) {
            case RenderQuality::Low:
                onStage->setQuality(RenderQuality::High);
                break;
            case RenderQuality::Medium:
                onStage->setQuality(RenderQuality::Low);
                break;
            case RenderQuality::High:
                onStage->setQuality(RenderQuality::Medium);
                break;
        }
    }
    // Reads the quality back from the stage, so the button shows what is really set.
    setupQualityBtn();
}

std::int32_t BasicScreen::moneyBalance() {
    // The player info must exist; only the statistic and its balance entry may be missing, and the
    // balance then counts as 0.
    const auto& statistic = Zylo::playerInfo()->statictic;
    if (!statistic || !statistic->upgradeResuorse) {
        return 0;
    }
    return platform::toInt32(statistic->upgradeResuorse->getValue());
}

void BasicScreen::goToWithClick(std::string_view screenName) {
    platform::ScreenManager::instance().goTo(screenName);
    Zylo::sounds().buttonClick();
}

// These handlers differ only in their target screen. Each is virtual, so a screen can replace one
// route and keep the others.
void BasicScreen::onLevelWinClick(Event&) {
    goToWithClick(Screens::LEVEL_WIN);
}
void BasicScreen::onLevelEndClick(Event&) {
    goToWithClick(Screens::LEVEL_END);
}
void BasicScreen::onEndComicsClick(Event&) {
    goToWithClick(Screens::END_COMICS);
}
void BasicScreen::onStartComicsClick(Event&) {
    goToWithClick(Screens::START_COMICS);
}
void BasicScreen::onAchievmentsClick(Event&) {
    goToWithClick(Screens::ACHIEVEMENTS);
}
void BasicScreen::onUpgradesClick(Event&) {
    goToWithClick(Screens::UPGRADES);
}
void BasicScreen::onGameClick(Event&) {
    goToWithClick(Screens::GAME);
}
void BasicScreen::onCreditsWinClick(Event&) {
    goToWithClick(Screens::CREDITS);
}

// The banner and interstitial calls come before the navigation; they do nothing where the phone
// services never started.
void BasicScreen::onMainMenuClick(Event&) {
    MobileVars::googleads().Hideads();
    MobileVars::googleads().Showads();
    MobileVars::chartboostAds().interstitialAd();
    goToWithClick(Screens::MAIN_MENU);
}

}  // namespace velmorra
