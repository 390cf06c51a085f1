#include "screen/GameScreen.h"

#include "game/Game.h"
#include "game/builders/GameBuilder.h"
#include "game/builders/RocketDestruction.h"
#include "game/components/gui/UIComponent.h"
#include "info/RocketInfo.h"
#include "info/challenges/ChallengesManager.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ProcessManager.h"
#include "platform/entity/ScreenManager.h"
#include "screen/ResultScreenServices.h"
#include "support/engine/BitmapDataLibrary.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/Screens.h"

namespace velmorra {

namespace {

using Handler = void (GameScreen::*)(platform::Event&);

struct FlightButton {
    const char* path;
    Handler handler;
};

}  // namespace

void GameScreen::init() {
    GameScreenTemplate::init();
    if (_window) {
        _window->setY(_window->y() + WINDOW_Y);
    }
    // Once for the run: the screen is built at start-up and reused by every flight.
    ResultScreenServices::screenView("GameScreen");
}

void GameScreen::createGame() {
    if (!_window) {
        return;
    }
    _game = std::make_shared<Game>(_window->child<platform::MovieClip>("gameLayer"), _window);
}

std::shared_ptr<Game> GameScreen::game() const {
    return std::dynamic_pointer_cast<Game>(_game);
}

void GameScreen::onShow() {
    GameScreenTemplate::onShow();
    // Ends the menu and shop music; the flight brings its own.
    SoundManager::instance().clear();
    wireFlightButtons(true);
}

void GameScreen::onHide() {
    if (const auto& challenges = RocketInfo::info().challenges) {
        challenges->deactivateOnOpenCallback();
    }
    wireFlightButtons(false);
    GameScreenTemplate::onHide();
    GameBuilder::destroyGame();
    SoundManager::instance().clear();
    BitmapDataLibrary::instance().clear();
}

void GameScreen::wireFlightButtons(bool on) {
    static const FlightButton kButtons[] = {
        {"pauseWnd.continueBtn", &GameScreen::onContinueClick},
        {"pauseWnd.restartBtn", &GameScreen::onRestartClick},
        {"pauseWnd.menuBtn", &GameScreen::onMenuClick},
        {"helpGameBtn", &GameScreen::onHelpClick},
    };
    if (!_window) {
        return;
    }
    for (const FlightButton& button : kButtons) {
        const auto target = _window->descendant<platform::DisplayObject>(button.path);
        if (!target) {
            continue;
        }
        if (on) {
            target->addEventListener(platform::TouchEvent::CLICK, selfAs<GameScreen>(), button.handler);
        } else {
            target->removeEventListener(platform::TouchEvent::CLICK, this, button.handler);
        }
    }
}

void GameScreen::onPauseClick(platform::Event& event) {
    GameScreenTemplate::onPauseClick(event);
}

void GameScreen::onContinueClick(platform::Event& event) {
    // Reachable only while the pause window shows, so the toggle always resumes.
    onPauseClick(event);
}

void GameScreen::onRestartClick(platform::Event&) {
    playPauseButton();
    const auto& challenges = RocketInfo::info().challenges;
    const auto challenge = challenges ? challenges->selectedChallange() : nullptr;
    prepareToLeave();
    if (challenge && challenges) {
        challenges->setSelected(challenge);
    }
    // Through the shop, whose hide saves the reloaded profile, and straight on to a new flight.
    GameBuilder::endGame();
    platform::ScreenManager::instance().goTo(Screens::GAME);
}

void GameScreen::onMenuClick(platform::Event&) {
    playPauseButton();
    prepareToLeave();
    if (const auto& challenges = RocketInfo::info().challenges) {
        challenges->setSelected(nullptr);
    }
    GameBuilder::endGame();
}

void GameScreen::onHelpClick(platform::Event&) {
    if (auto ui = platform::lookup<UIComponent>("game", "ui")) {
        ui->showHelp(FLIGHT_HELP_PAGE, true);
    }
}

void GameScreen::prepareToLeave() {
    SoundManager& sounds = SoundManager::instance();
    sounds.play();
    // The abandoned flight may have been stopped in the middle of a stage change as well; the shop
    // must not inherit either stop.
    platform::ProcessManager::instance().start(platform::StopReason::Pause);
    platform::ProcessManager::instance().start(platform::StopReason::Transfer);
    if (const auto stage = platform::Stage::current(); stage && game()) {
        stage->removeEventListener(platform::KeyboardEvent::KEY_DOWN, game().get(), &Game::onKeyInPause);
    }
    const bool sfxMuted = sounds.isMuted(SoundManager::SFX);
    const bool musicMuted = sounds.isMuted(SoundManager::MUSIC);
    // The dictionary holds the last save: the flight's money, counts, records and keys are dropped,
    // and so are volumes set on the pause window; the mute buttons are kept.
    RocketInfo::info().load();
    sounds.mute(sfxMuted, SoundManager::SFX);
    sounds.mute(musicMuted, SoundManager::MUSIC);
    sounds.play();
    RocketDestruction::removeControllComponents();
    RocketDestruction::clearRocket();
}

void GameScreen::playPauseButton() {
    if (auto button = windowChild<platform::MovieClip>("pauseBtn")) {
        button->play();
    }
}

}  // namespace velmorra
