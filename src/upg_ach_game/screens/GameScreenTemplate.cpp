/*
 * Ties a game object's life to the screen's. The window comes with construction and the game with
 * init; each show opens the messenger and starts the game once the screen is on the stage, each
 * tick drives both, and hiding ends the game and closes the messenger. The game may be null, and
 * each use here checks for that.
 */
#include "upg_ach_game/screens/GameScreenTemplate.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/display/Event.h"
#include "platform/display/TouchEvent.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/ZyloConstructor.h"
#include "upg_ach_game/game/BaseGame.h"
#include "upg_ach_game/player/AchMessenger.h"
#include "upg_ach_game/player/AchievementManager.h"
#include "upg_ach_game/player/PlayerInfo.h"
#include "upg_ach_game/screens/MessengerHook.h"

namespace velmorra {

GameScreenTemplate::GameScreenTemplate() {
    _window = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetLibrary::instance().create("GameWindow"));
    if (_window) {
        addChild(_window);
    }
}

void GameScreenTemplate::init() {
    BasicScreen::init();
    // Called here and not in the constructor, where a virtual call would not reach a subclass's
    // createGame.
    createGame();
}

void GameScreenTemplate::createGame() {
    _game = Zylo::constructor().game(_window);
}

void GameScreenTemplate::onShow() {
    BasicScreen::onShow();
    _messenger = openMessenger(_window);
    // The game starts only on a stage. A screen shown before it is added waits for the event
    // instead.
    if (stage() != nullptr) {
        startGame();
    } else {
        addEventListener(platform::Event::ADDED_TO_STAGE, selfAs<GameScreenTemplate>(),
                         &GameScreenTemplate::onAddedStartGame);
    }
}

void GameScreenTemplate::onAddedStartGame(platform::Event&) {
    // Removed before the start, so being added to the stage again does not start the game a second
    // time.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &GameScreenTemplate::onAddedStartGame);
    startGame();
}

void GameScreenTemplate::startGame() {
    if (_game) {
        _game->startGame();
    }
}

void GameScreenTemplate::onHide() {
    BasicScreen::onHide();
    if (_game) {
        _game->endGame();
    }
    closeMessenger(_messenger);
    Zylo::playerInfo()->ach->deactivateCallback();
}

void GameScreenTemplate::activateElements() {
    BasicScreen::activateElements();
    if (auto pause = windowChild("pauseBtn")) {
        pause->addEventListener(platform::TouchEvent::CLICK, selfAs<GameScreenTemplate>(),
                                &GameScreenTemplate::onPauseClick);
    }
}

void GameScreenTemplate::deactivateElements() {
    BasicScreen::deactivateElements();
    if (auto pause = windowChild("pauseBtn")) {
        pause->removeEventListener(platform::TouchEvent::CLICK, this, &GameScreenTemplate::onPauseClick);
    }
}

void GameScreenTemplate::onPauseClick(platform::Event&) {
    if (_game) {
        _game->setPause(!_game->pause());
    }
    if (auto pause = windowChild<platform::MovieClip>("pauseBtn")) {
        // Moves the button's own timeline on at each click; its frame is not derived from the
        // pause state.
        pause->play();
    }
}

void GameScreenTemplate::onTick(double tickSeconds) {
    BasicScreen::onTick(tickSeconds);
    if (!_game) {
        return;
    }
    // The game is updated during a pause too and must honour the pause itself; only the messenger
    // is held back here.
    _game->update();
    if (!_game->pause() && _messenger) {
        _messenger->update();
    }
    // Checked after the update, so a game that ends in this tick is closed in the same tick.
    // onHide calls endGame as well, so it can run more than once for one game.
    if (_game->gameIsOver) {
        _game->endGame();
        levelComplete();
    }
}

}  // namespace velmorra
