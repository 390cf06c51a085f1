#pragma once

#include "upg_ach_game/screens/MainMenuScreenTemplate.h"

namespace velmorra {

/// The first screen of a run. Its window first plays the story intro, which the player can step
/// through at its stops or skip whole, then shows the menu: New game for a player who has never
/// launched, Continue for one who has, and the ways to the achievements and the credits.
///
/// Frame 1 of the window holds the story (`storyplay`), frame 2 (label "2") the menu.
class MainMenuScreen : public MainMenuScreenTemplate {
  public:
    /// The story's frames where it waits for the player, and the frame the last step starts from.
    static constexpr int kStoryStops[] = {60, 193, 409};
    static constexpr int kLastStop = 409;
    /// The story's last frame, where the menu takes over.
    static constexpr int kStoryEnd = 500;
    /// The window's position: the scene's centre, px.
    static constexpr double kWindowX = 240.0;
    static constexpr double kWindowY = 400.0;

    MainMenuScreen();

    void init() override;
    void onShow() override;
    void onPlayClick(platform::Event& event) override;

    bool hasGameToLoad() const { return _hasGameToLoad; }

  private:
    void onSkip(platform::Event& event);
    void onSkipAll(platform::Event& event);
    void onNewGame(platform::Event& event);
    void onServiceClick(platform::Event& event);
    void onEnterFrame(platform::Event& event);
    /// The service buttons' texts and the login offer badge.
    void refreshServices();
    void onStoryEnd();
    std::shared_ptr<platform::MovieClip> story() const;

    bool _hasGameToLoad = false;
};

}  // namespace velmorra
