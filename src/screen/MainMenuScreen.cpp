/*
 * Runs a window that plays a story intro and then turns to the menu. init() attaches the story,
 * service and frame listeners, while onShow() chooses between new game and continue and starts the
 * music afresh. The frame handler derives the skip button and the service texts from the current
 * state, so the tap handlers only have to move the story clip. The story's last frame and the
 * skip-all button both send the window to the same menu frame. A new game empties the stored data
 * before it starts; continuing goes to the upgrades screen.
 */
#include "screen/MainMenuScreen.h"

#include "MobileData/AdMobAds.h"
#include "MobileData/ChartboostAds.h"
#include "MobileData/PlayGamesService.h"
#include "MobileData/SocialShare.h"
#include "MobileVars.h"
#include "platform/core/Ranges.h"
#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/entity/ScreenManager.h"
#include "support/data/UserData.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/Screens.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/PlayerInfo.h"
#include "upg_ach_game/player/Stat.h"
#include "upg_ach_game/player/Statistic.h"

namespace velmorra {

namespace {

using platform::Event;
using platform::MovieClip;
using platform::TouchEvent;

// A frame label, passed as text and not as a frame number.
constexpr const char* kMenuFrame = "2";
constexpr const char* kMusic = "MenuMusic";
constexpr const char* kClickSound = "ClickBtnSnd";
/// The launches so far; one or more means there is a game to continue.
constexpr const char* kLaunches = "st_day";
// Child names in the window. init() also builds the paths of the state texts from them, so
// "googlebtnMc" leads to "googlebtnMc.statsTxt".
constexpr const char* kServiceButtons[] = {"facebookbtnMc", "googlebtnMc", "LaderBtn"};
constexpr const char* kOfferBadge = "fbPop";

bool isStop(int frame) {
    return platform::contains(MainMenuScreen::kStoryStops, frame);
}

}  // namespace

MainMenuScreen::MainMenuScreen() {
    if (_window) {
        _window->setPosition(kWindowX, kWindowY);
    }
}

// The window, the intro and the listeners live for the whole run, also while other screens show.
void MainMenuScreen::init() {
    MainMenuScreenTemplate::init();
    auto self = selfAs<MainMenuScreen>();
    if (auto skip = _window ? _window->descendant("skip.skipBtn") : nullptr) {
        skip->addEventListener(TouchEvent::CLICK, self, &MainMenuScreen::onSkip);
    }
    if (auto skipAll = windowChild("skip1")) {
        skipAll->addEventListener(TouchEvent::CLICK, self, &MainMenuScreen::onSkipAll);
    }
    for (const char* service : kServiceButtons) {
        if (auto button = windowChild(service)) {
            button->addEventListener(TouchEvent::CLICK, self, &MainMenuScreen::onServiceClick);
            // The art leaves them off; they show where the phone services run.
            button->setVisible(MobileVars::started());
            // The state text lies over the button and must not take its taps.
            if (auto text = _window->descendant<platform::TextField>(std::string(service) + ".statsTxt")) {
                text->setMouseEnabled(false);
            }
        }
    }
    if (auto badge = windowChild(kOfferBadge)) {
        badge->setVisible(MobileVars::started());
    }
    MobileVars::googleads().Showads();
    MobileVars::AnalyticsTracker("MenuScreen");
    if (auto clip = story()) {
        // The menu follows the story by this frame script; without a story clip, skip-all is the
        // way there.
        clip->addFrameScript(kStoryEnd, self, &MainMenuScreen::onStoryEnd);
    }
    addEventListener(Event::ENTER_FRAME, self, &MainMenuScreen::onEnterFrame);
    gameVars();
}

std::shared_ptr<MovieClip> MainMenuScreen::story() const {
    return windowChild<MovieClip>("storyplay");
}

void MainMenuScreen::onShow() {
    MainMenuScreenTemplate::onShow();
    const auto& statistic = Zylo::playerInfo()->statictic;
    // A missing statistic or stat counts as no earlier launch. The flag is only ever raised here,
    // so once a launch count of 1 or more was seen it stays true for the life of this screen.
    if (auto launches = statistic ? statistic->getStatByName(kLaunches) : nullptr;
        launches && launches->getValue() >= 1) {
        _hasGameToLoad = true;
    }
    auto self = selfAs<MainMenuScreen>();
    auto newGame = windowChild("newBtn");
    auto play = windowChild("playBtn");
    if (newGame) {
        newGame->addEventListener(TouchEvent::CLICK, self, &MainMenuScreen::onNewGame);
        newGame->setVisible(!_hasGameToLoad);
    }
    if (play) {
        play->setVisible(_hasGameToLoad);
    }
    SoundManager& sounds = SoundManager::instance();
    // The clear has to come before the add, or it would take the menu music away too.
    sounds.clear();
    sounds.add(kMusic, SoundManager::MUSIC, 0, SoundManager::kForever);
}

void MainMenuScreen::onEnterFrame(Event&) {
    if (stage() == nullptr) {
        return;  // a menu that is not shown has nothing to keep up; it catches up on its first frame back
    }
    refreshServices();
    auto clip = story();
    auto skip = _window ? _window->descendant("skip.skipBtn") : nullptr;
    if (clip && skip) {
        // Visible on frames 60, 193 and 409 only; on frame 61, once the story plays on, the button
        // is hidden again.
        skip->setVisible(isStop(clip->currentFrame()));
    }
}

void MainMenuScreen::refreshServices() {
    SocialShare& social = MobileVars::socialShare();
    if (auto text = _window ? _window->descendant<platform::TextField>("googlebtnMc.statsTxt") : nullptr) {
        text->setText(MobileVars::googleGame().SignState());
    }
    if (auto text = _window ? _window->descendant<platform::TextField>("facebookbtnMc.statsTxt") : nullptr) {
        text->setText(social.LoginStatus());
    }
    auto badge = windowChild(kOfferBadge);
    // This function only hides the badge. Its shown state comes from init(), so a condition that
    // passes later does not bring the badge back.
    if (badge && (social.LoginStatus() == SocialShare::kLogout || social.GameShared())) {
        badge->setVisible(false);
    }
    if (social.FB_login_offer() && badge) {
        badge->setVisible(false);
    }
}

void MainMenuScreen::onSkip(Event&) {
    auto clip = story();
    if (!clip) {
        return;
    }
    const int frame = clip->currentFrame();
    // Steps one frame past the current one, so the stop at 60 goes on from 61 and the one at 193
    // from 194. Frame 1 is accepted as well; a tap on a frame that is neither is ignored.
    if (frame == 1 || (isStop(frame) && frame != kLastStop)) {
        clip->gotoAndPlay(frame + 1);
    } else if (frame == kLastStop) {
        // No stop is left after this one, so the button's listener goes. The clip then runs on
        // from 410 to 500, where onStoryEnd() takes over.
        if (auto skip = _window->descendant("skip.skipBtn")) {
            skip->removeEventListener(TouchEvent::CLICK, this, &MainMenuScreen::onSkip);
        }
        MobileVars::googleads().Hideads();
        MobileVars::googleads().Showads();
        clip->gotoAndPlay(frame + 1);
    }
}

void MainMenuScreen::onStoryEnd() {
    if (_window) {
        _window->gotoAndStop(std::string_view(kMenuFrame));
    }
}

void MainMenuScreen::onSkipAll(Event&) {
    MobileVars::googleads().Hideads();
    MobileVars::googleads().Showads();
    if (auto skipAll = windowChild("skip1")) {
        skipAll->removeEventListener(TouchEvent::CLICK, this, &MainMenuScreen::onSkipAll);
    }
    _window->gotoAndStop(std::string_view(kMenuFrame));
}

void MainMenuScreen::onNewGame(Event& event) {
    MobileVars::googleads().Hideads();
    // The data is cleared before load(), so that the player info is not filled from the old game
    // again. The tap then goes on to the inherited start handler.
    UserData::instance().clear();
    Zylo::playerInfo()->load();
    onStartComicsClick(event);
}

void MainMenuScreen::onPlayClick(Event&) {
    MobileVars::googleads().Hideads();
    MobileVars::chartboostAds().interstitialAd();
    SoundManager& sounds = SoundManager::instance();
    // The click sound is added after the clear; in the other order the clear would drop it
    // together with the music.
    sounds.clear();
    sounds.add(kClickSound, SoundManager::SFX);
    platform::ScreenManager::instance().goTo(Screens::UPGRADES);
}

// Acts by the name of the innermost child that was tapped. A tap that the button clip takes itself
// counts as one on the button inside it.
void MainMenuScreen::onServiceClick(Event& event) {
    // Keeps the tap from bubbling on to the containers above the button.
    event.stopPropagation();
    const auto* tapped = event.targetAs<platform::DisplayObject>();
    const std::string name = tapped ? tapped->name() : std::string();
    // Two services answer to two names each: that of the inner child, and that of the outer clip
    // as listed in kServiceButtons. The comparison is case-sensitive, and a tap without a target
    // gives an empty name that matches none of them.
    if (name == "googlebtnmc" || name == "googlebtnMc") {
        MobileVars::googleGame().signIn();
    } else if (name == "fbbtnmc" || name == "facebookbtnMc") {
        MobileVars::socialShare().loginFacebook();
    } else if (name == "LaderBtn") {
        MobileVars::googleGame().showAllLeaderboards();
    }
}

}  // namespace velmorra
