#pragma once

#include "platform/device/Browser.h"

namespace host {

/// Links open in a new tab that knows nothing of the game's page. A page has no web view of its own.
class WebBrowser final : public platform::Browser {
  public:
    bool openLink(const std::string& address) override;
    std::shared_ptr<platform::WebView> createWebView() override { return nullptr; }
};

}  // namespace host
