#pragma once

#include <memory>

#include "platform/display/MovieClip.h"

namespace platform {
class Event;
class KeyboardEvent;
class Stage;
}  // namespace platform

namespace velmorra {

class CloseGame;

/// The application's root: a timeline of three frames. It prepares the stage, takes over the device's
/// back, menu and search keys and shows the preloader clip (`PreloaderMov`, with its music button) over
/// the intro, which rests on frame 1. When the intro brings the timeline to frame 3, it hands over to
/// `Main`, which starts the game proper above the preloader clip.
///
/// Made from the library symbol "Preloader" (a clip whose class is this one); call `start` once it is on
/// the stage.
class Preloader : public platform::MovieClip {
  public:
    static constexpr int kIntroFrame = 1;
    static constexpr int kHandOverFrame = 3;

    Preloader(std::shared_ptr<const platform::ClipDefinition> definition, platform::SymbolFactory symbols);
    ~Preloader() override;

    /// Makes the root from the library, puts it on `stage` and starts it.
    static std::shared_ptr<Preloader> launch(platform::Stage& stage);
    /// The stage set-up, the key handler and the preloader clip; once, with the root on the stage.
    void start();

    const std::shared_ptr<platform::MovieClip>& preloader() const { return _preloader; }

  protected:
    void frameEntered(int frame) override;

  private:
    void setUpStage();
    void onKey(platform::KeyboardEvent& event);
    void setupMusicBtn();
    void onMusicClick(platform::Event& event);
    void setupSoundBtn();
    void onSoundClick(platform::Event& event);
    void mainStart();

    std::shared_ptr<platform::MovieClip> _preloader;
    /// The exit dialog and the promotion page; phones only.
    std::shared_ptr<CloseGame> _closeWin;
    bool _handedOver = false;
};

}  // namespace velmorra
