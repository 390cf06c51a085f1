/*
 * Runs a game tick by tick: startGame() makes a fresh level, update() advances it unless paused,
 * and a level that returns false leads to gameOver().
 */
#include "upg_ach_game/game/BaseGame.h"

#include "platform/display/Event.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/ZyloConstructor.h"
#include "upg_ach_game/game/BaseLevel.h"

namespace velmorra {

BaseGame::BaseGame(std::shared_ptr<platform::MovieClip> gameLayer) : _gameLayer(std::move(gameLayer)) {}

BaseGame::~BaseGame() = default;

void BaseGame::gameVars() {
    // shared_from_this() needs an owning shared_ptr, so this can't be done in the constructor.
    auto self = std::static_pointer_cast<BaseGame>(shared_from_this());
    addEventListener(platform::Event::ACTIVATE, self, &BaseGame::gameActivate);
    addEventListener(platform::Event::DEACTIVATE, self, &BaseGame::gameDeactivate);
}

void BaseGame::gameDeactivate(platform::Event&) {
    // A game already paused is left alone, so GamePaused marks only pauses made here.
    if (!GamePaused && !pause()) {
        GamePaused = true;
        setPause(true);
    }
}

void BaseGame::gameActivate(platform::Event&) {
    GamePaused = false;
}

void BaseGame::startGame() {
    setPause(false);
    _level = Zylo::constructor().level();
    gameIsOver = false;
}

void BaseGame::update() {
    // Tested before the pause, so a finished game is ended even while paused.
    if (gameIsOver) {
        endGame();
    }
    if (pause()) {
        return;
    }
    if (_level && !_level->update()) {
        gameOver();
    }
}

void BaseGame::endGame() {
    _gameLayer.reset();
}

void BaseGame::destroy() {
    _gameLayer.reset();
    _level.reset();
}

}  // namespace velmorra
