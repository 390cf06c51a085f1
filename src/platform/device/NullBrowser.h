#pragma once

#include "platform/device/Browser.h"

namespace platform {

/// A device that opens no links and has no web view.
class NullBrowser final : public Browser {
  public:
    bool openLink(const std::string&) override { return false; }
    std::shared_ptr<WebView> createWebView() override { return nullptr; }
};

}  // namespace platform
