#pragma once

#include <memory>
#include <string>

#include "platform/device/WebView.h"

namespace platform {

/// Web pages and links: the device's own browser or store, and web views inside the game.
class Browser {
  public:
    virtual ~Browser() = default;

    /// Opens `address` outside the game, in the browser or store the device picks. The address is
    /// handed to the system as data, never through a shell. False when the device cannot open links.
    virtual bool openLink(const std::string& address) = 0;

    /// A new, hidden web view; null when the device has none.
    virtual std::shared_ptr<WebView> createWebView() = 0;
};

}  // namespace platform
