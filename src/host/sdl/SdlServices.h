#pragma once

#include <memory>
#include <string>

#include "platform/device/Alerts.h"
#include "platform/device/Browser.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/SystemServices.h"

namespace host {

/// Alerts as SDL message boxes. The box holds the game while it shows; the answer reaches the game at
/// the start of the next frame.
class SdlAlerts final : public platform::Alerts {
  public:
    std::shared_ptr<platform::Alert> show(const std::string& title, const std::string& message,
                                          std::vector<std::string> buttons) override;
};

/// Links open in the system's browser, handed over as data. A desktop has no web view.
class SdlBrowser final : public platform::Browser {
  public:
    bool openLink(const std::string& address) override;
    std::shared_ptr<platform::WebView> createWebView() override { return nullptr; }
};

/// Keeps the screen awake through SDL's screen saver switch, and ends the main loop on request.
class SdlSystem final : public platform::SystemServices {
  public:
    void setIdleMode(platform::IdleMode mode) override;
    platform::IdleMode idleMode() const override { return _mode; }
    void requestExit() override { _exitRequested = true; }
    bool exitRequested() const { return _exitRequested; }

  private:
    platform::IdleMode _mode = platform::IdleMode::Normal;
    bool _exitRequested = false;
};

/// The processor and system this program runs on.
platform::DeviceInfo sdlDeviceInfo();

}  // namespace host
