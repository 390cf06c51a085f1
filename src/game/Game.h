#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "upg_ach_game/game/BaseGame.h"

namespace platform {
class Event;
class KeyboardEvent;
class MovieClip;
class Slider;
class Sprite;
}  // namespace platform

namespace velmorra {

/// The flight controller behind the game screen: one for the run, reused by every flight. It owns the
/// three layers a flight draws into, builds each flight's world in its fixed order, and pauses and
/// resumes the flight (sound, ticking, the pause window with its volume sliders, the escape key).
///
/// The layers live in the window's game layer as "layerGame" (the flight's scene), "layerEffects" and
/// "layerMessages", in that order, and only ever lose their children.
class Game : public BaseGame {
  public:
    /// `gameLayer` is the window's `gameLayer`; `window` the game screen's art.
    Game(std::shared_ptr<platform::MovieClip> gameLayer, std::shared_ptr<platform::MovieClip> window);
    ~Game() override;

    /// While set and not paused, every tick gives the keyboard focus to the stage; set by every flight.
    static bool& needFocus();

    void startGame() override;
    /// Builds one flight's world for `stage`.
    void initGameScene(const std::string& stage);
    void update() override;
    void endGame() override;
    void destroy() override;

    /// Writing runs the pause-on or pause-off steps, even when the value does not change.
    void setPause(bool paused) override;
    /// Listened for on the stage only while paused: escape resumes.
    void onKeyInPause(platform::KeyboardEvent& event);

    const std::shared_ptr<platform::MovieClip>& gameWindow() const { return _gameWindow; }
    const std::shared_ptr<platform::MovieClip>& layerGame() const { return _layerGame; }
    const std::shared_ptr<platform::Sprite>& layerEffects() const { return _layerEffects; }
    const std::shared_ptr<platform::Sprite>& layerMessages() const { return _layerMessages; }

  private:
    void pauseOn();
    void pauseOff();
    void listenToSliders(bool on);
    void onMusicSlider(platform::Event& event);
    void onSfxSlider(platform::Event& event);
    /// A slider's full travel is full volume: the game's own sliders count in tenths.
    void setVolumeFrom(const char* sliderName, platform::Event& event, std::int32_t category);
    std::shared_ptr<platform::Slider> slider(const char* name) const;
    void listenToKeys(bool on);

    std::shared_ptr<platform::MovieClip> _gameWindow;
    std::shared_ptr<platform::MovieClip> _layerGame;
    std::shared_ptr<platform::Sprite> _layerEffects;
    std::shared_ptr<platform::Sprite> _layerMessages;
};

}  // namespace velmorra
