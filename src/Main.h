#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace platform {
class Event;
}

namespace velmorra {

/// The main object: the sprite every screen is put into. Once it is on the stage it carries the music
/// mute chosen on the preloader over to the effects, starts the template with the save store, the
/// game's factory and its UI sounds, registers the game's own screens and opens the main menu.
class Main : public platform::Sprite {
  public:
    /// The save store's record name.
    static constexpr const char* kStoreName = "dravelk2";
    static constexpr double kSceneWidth = 480;
    static constexpr double kSceneHeight = 800;

    /// A main object that starts the game when it reaches the stage.
    static std::shared_ptr<Main> create();

    /// The game's start-up; runs within the frame the main object reaches the stage.
    void startup();

  private:
    void init(platform::Event& event);
};

}  // namespace velmorra
