#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/Screen.h"

namespace platform {
class Event;
}

namespace velmorra {

/// The base of every screen of the game. A screen shows one window clip and, while it is current, wires
/// whatever generic controls that window has, found by name: buttons to the other screens
/// (`mainMenuBtn`, `gameBtn`, `upgrBtn`, `achBtn`, `startComicsBtn`, `endComicsBtn`, `levelEndBtn`,
/// `levelWinBtn`, `creditsBtn`), the two-frame mute clips `soundBtn` and `musicBtn` (frame 1 playing,
/// 2 muted), the three-frame `qualityBtn` (low, medium, high) and the money text `resuorseTxt`. Any
/// subset may be there; a missing child is skipped.
///
/// Make screens with `BasicScreen::make<T>()`: the wiring binds listeners to the shared-owned screen
/// (they lapse with it), and `init` runs once the screen is shared, where virtual calls reach the
/// subclass. Every hook is virtual; an override of `onShow`, `onHide` or `init` calls the base version.
class BasicScreen : public platform::Screen {
  public:
    BasicScreen();
    ~BasicScreen() override;

    /// Makes a screen and runs its `init`.
    template <class T, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        auto screen = std::make_shared<T>(std::forward<Args>(args)...);
        screen->init();
        return screen;
    }
    /// What construction cannot do: work that binds the screen or calls its overrides. Empty here.
    virtual void init() {}

    /// Listens to the application's focus events for the rest of the screen's life: all sound stops
    /// while the application is in the background. Calling it again adds nothing.
    void gameVars();
    virtual void gameDeactivate(platform::Event& event);
    virtual void gameActivate(platform::Event& event);

    void onShow() override;
    void onHide() override;
    /// Wires the window's generic children and reads the mute states, the quality and the money anew.
    virtual void activateElements();
    /// Undoes `activateElements`.
    virtual void deactivateElements();

    /// The screen's window, or null before the subclass made it.
    const std::shared_ptr<platform::MovieClip>& window() const { return _window; }

  protected:
    virtual void onAddedToStage(platform::Event& event);
    virtual void setupMusicBtn();
    virtual void onMusicClick(platform::Event& event);
    virtual void setupSoundBtn();
    virtual void onSoundClick(platform::Event& event);
    virtual void setupQualityBtn();
    virtual void onQualityClick(platform::Event& event);

    // Navigation: each goes to its screen first and plays the click after, so that a screen which
    // clears the sounds on show does not swallow the click.
    virtual void onLevelWinClick(platform::Event& event);
    virtual void onLevelEndClick(platform::Event& event);
    virtual void onEndComicsClick(platform::Event& event);
    virtual void onStartComicsClick(platform::Event& event);
    virtual void onAchievmentsClick(platform::Event& event);
    virtual void onUpgradesClick(platform::Event& event);
    virtual void onGameClick(platform::Event& event);
    virtual void onMainMenuClick(platform::Event& event);
    virtual void onCreditsWinClick(platform::Event& event);

    /// A child of the window by name and kind, or null (also when there is no window).
    template <class T = platform::DisplayObject>
    std::shared_ptr<T> windowChild(std::string_view name) const {
        return _window ? _window->child<T>(name) : nullptr;
    }
    /// This screen as a shared pointer of its own class, for binding listeners.
    template <class T>
    std::shared_ptr<T> selfAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    /// The money balance as a whole number.
    static std::int32_t moneyBalance();
    /// Goes to the named screen, then plays the navigation click.
    void goToWithClick(std::string_view screenName);

    /// The screen's window; set by the subclass, in its constructor or (the comics) at each show.
    std::shared_ptr<platform::MovieClip> _window;

  private:
    struct NavButton;
    static const NavButton kNavButtons[];

    void wireNavigation();
    void unwireNavigation();
};

}  // namespace velmorra
