#pragma once

#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace platform {
class Event;
}

namespace velmorra {

class BaseLevel;

/// The object that runs one game on the game screen: made once with the layer it draws in and kept for
/// the run; each `startGame` begins a game, `gameOver` marks it over and the screen then ends it. The
/// game's flight controller extends it.
///
/// A loss of application focus pauses a running game (once `gameVars` listens); the return of focus
/// does not resume it: the player does.
class BaseGame : public platform::Sprite {
  public:
    explicit BaseGame(std::shared_ptr<platform::MovieClip> gameLayer);
    ~BaseGame() override;

    /// Listens to the application's focus events for the rest of this object's life; again adds nothing.
    void gameVars();
    virtual void gameDeactivate(platform::Event& event);
    virtual void gameActivate(platform::Event& event);

    virtual void startGame();
    /// Once per tick, from the game screen.
    virtual void update();
    virtual void gameOver() { gameIsOver = true; }
    virtual void endGame();
    virtual void destroy();

    virtual bool pause() const { return _pause; }
    virtual void setPause(bool paused) { _pause = paused; }

    /// Set by `gameOver`; the game screen polls it every tick.
    bool gameIsOver = false;
    /// The game was paused because the application lost focus.
    bool GamePaused = false;

  protected:
    bool _pause = false;
    std::shared_ptr<platform::MovieClip> _gameLayer;
    std::shared_ptr<BaseLevel> _level;
};

}  // namespace velmorra
