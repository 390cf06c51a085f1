#include "screen/MainMenuScreen.h"

#include <algorithm>
#include <iterator>

#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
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

constexpr const char* kMenuFrame = "2";
constexpr const char* kMusic = "MenuMusic";
constexpr const char* kClickSound = "ClickBtnSnd";
/// The launches so far; one or more means there is a game to continue.
constexpr const char* kLaunches = "st_day";

bool isStop(int frame) {
    return std::ranges::find(MainMenuScreen::kStoryStops, frame) != std::end(MainMenuScreen::kStoryStops);
}

}  // namespace

MainMenuScreen::MainMenuScreen() {
    if (_window) {
        _window->setPosition(kWindowX, kWindowY);
    }
}

// The window, the intro and the listeners live for the whole run, also while other screens show.
// The phone services' calls (banner, analytics) belong here once those services exist.
void MainMenuScreen::init() {
    MainMenuScreenTemplate::init();
    auto self = selfAs<MainMenuScreen>();
    if (auto skip = _window ? _window->descendant("skip.skipBtn") : nullptr) {
        skip->addEventListener(TouchEvent::CLICK, self, &MainMenuScreen::onSkip);
    }
    if (auto skipAll = windowChild("skip1")) {
        skipAll->addEventListener(TouchEvent::CLICK, self, &MainMenuScreen::onSkipAll);
    }
    for (const char* service : {"facebookbtnMc", "googlebtnMc", "LaderBtn"}) {
        if (auto button = windowChild(service)) {
            button->addEventListener(TouchEvent::CLICK, self, &MainMenuScreen::onServiceClick);
        }
    }
    if (auto clip = story()) {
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
    sounds.clear();
    sounds.add(kMusic, SoundManager::MUSIC, 0, SoundManager::kForever);
}

void MainMenuScreen::onEnterFrame(Event&) {
    // The service buttons' state texts and the offer badge follow the phone services, which this
    // build does not have yet.
    auto clip = story();
    auto skip = _window ? _window->descendant("skip.skipBtn") : nullptr;
    if (clip && skip) {
        skip->setVisible(isStop(clip->currentFrame()));
    }
}

void MainMenuScreen::onSkip(Event&) {
    auto clip = story();
    if (!clip) {
        return;
    }
    const int frame = clip->currentFrame();
    if (frame == 1 || (isStop(frame) && frame != kLastStop)) {
        clip->gotoAndPlay(frame + 1);
    } else if (frame == kLastStop) {
        if (auto skip = _window->descendant("skip.skipBtn")) {
            skip->removeEventListener(TouchEvent::CLICK, this, &MainMenuScreen::onSkip);
        }
        clip->gotoAndPlay(frame + 1);
    }
}

void MainMenuScreen::onStoryEnd() {
    if (_window) {
        _window->gotoAndStop(std::string_view(kMenuFrame));
    }
}

void MainMenuScreen::onSkipAll(Event&) {
    if (auto skipAll = windowChild("skip1")) {
        skipAll->removeEventListener(TouchEvent::CLICK, this, &MainMenuScreen::onSkipAll);
    }
    _window->gotoAndStop(std::string_view(kMenuFrame));
}

void MainMenuScreen::onNewGame(Event& event) {
    UserData::instance().clear();
    Zylo::playerInfo()->load();
    onStartComicsClick(event);
}

void MainMenuScreen::onPlayClick(Event&) {
    SoundManager& sounds = SoundManager::instance();
    sounds.clear();
    sounds.add(kClickSound, SoundManager::SFX);
    platform::ScreenManager::instance().goTo(Screens::UPGRADES);
}

// The sign-in, login and leaderboard buttons act through the phone services; without them a tap on
// them stops here and does nothing.
void MainMenuScreen::onServiceClick(Event& event) {
    event.stopPropagation();
}

}  // namespace velmorra
