#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class Event;
class MovieClip;
class Stage;
class WebView;
}  // namespace platform

namespace velmorra {

/// The exit confirmation that the back key opens, and the maker's promotion page shown once per run at
/// start-up, in a web view inside a frame with a close button. Made on phones only. Never put on the
/// display.
class CloseGame : public platform::Sprite {
  public:
    static constexpr int kYesButton = 0;
    static constexpr int kNoButton = 1;

    /// Opens the promotion page the first time it is asked while the device is online.
    void loadStartAD(platform::Stage& stage);
    /// Opens the exit dialog unless one is open already.
    void ShowCloseWindow();
    /// Closes the promotion page for the rest of the run.
    void closeSwv();

    bool pageOpen() const { return webView != nullptr; }
    /// The promotion page on the maker's web server.
    static std::string pageAddress();

  private:
    void onCloseClick(platform::Event& event);
    void onChanging(const std::string& address);
    void onExitAnswer(int button);

    /// The promotion page while it is open.
    std::shared_ptr<platform::WebView> webView;
    /// The frame around the page, with its close button.
    std::shared_ptr<platform::MovieClip> closeWindow;
    /// Set while an exit dialog is open, so that the back key opens no second one.
    bool GameRated = false;
    /// The promotion page has been opened in this run.
    bool onetimeload = false;
};

}  // namespace velmorra
