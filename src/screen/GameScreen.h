#pragma once

#include <memory>

#include "upg_ach_game/screens/GameScreenTemplate.h"

namespace platform {
class Event;
}

namespace velmorra {

class Game;

/// The screen every flight is played on. It makes the game's flight controller once, wires the pause
/// window's continue, restart and menu buttons and the in-flight help button, and on leaving tears down
/// what the flight leaves behind (particles, the "game" entity, the stage tables, sounds, cached
/// pictures).
///
/// Restart and menu abandon the flight: the profile is read back from the save store's dictionary, so
/// nothing the flight earned or counted survives it.
class GameScreen : public GameScreenTemplate {
  public:
    /// The window sits this far below the top of the scene, px.
    static constexpr double WINDOW_Y = 60.0;
    /// The page the help button shows, seen before or not.
    static constexpr const char* FLIGHT_HELP_PAGE = "help1";

    void init() override;
    void createGame() override;
    void onShow() override;
    void onHide() override;
    void onPauseClick(platform::Event& event) override;

    std::shared_ptr<Game> game() const;

  private:
    void onContinueClick(platform::Event& event);
    void onRestartClick(platform::Event& event);
    void onMenuClick(platform::Event& event);
    void onHelpClick(platform::Event& event);
    void wireFlightButtons(bool on);
    /// What restart and menu share: time and sound run again, the profile is read back, and the rocket
    /// is left with nothing that drives it or ends the flight.
    void prepareToLeave();
    void playPauseButton();
};

}  // namespace velmorra
