#pragma once

#include <memory>

#include "upg_ach_game/screens/BasicScreen.h"

namespace velmorra {

class AchMessenger;
class BaseGame;

/// The screen that hosts a game: it holds one game object for the whole run, starts it each time the
/// screen reaches the display, passes it every tick and ends it when the screen is left. A `pauseBtn`
/// child toggles the pause.
///
/// The window (`GameWindow`) is made at construction; the game object by `createGame`, which a subclass
/// replaces and which `init` calls once.
class GameScreenTemplate : public BasicScreen {
  public:
    GameScreenTemplate();
    void init() override;

    void onShow() override;
    void onHide() override;
    void activateElements() override;
    void deactivateElements() override;
    void onTick(double tickSeconds) override;

    virtual void createGame();
    virtual void onPauseClick(platform::Event& event);
    /// A hook for a game-over hand-off; empty.
    virtual void levelComplete() {}

    const std::shared_ptr<BaseGame>& game() const { return _game; }

  protected:
    void onAddedStartGame(platform::Event& event);
    void startGame();

    std::shared_ptr<BaseGame> _game;
    std::shared_ptr<AchMessenger> _messenger;
};

}  // namespace velmorra
