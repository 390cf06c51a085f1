#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/Browser.h"

namespace host {

/// A web view that loads nothing: its calls are logged, and a driver makes it navigate or fail.
class RecordingWebView final : public platform::WebView,
                               public std::enable_shared_from_this<RecordingWebView> {
  public:
    void setViewport(std::optional<platform::Rect> viewport) override;
    void load(const std::string& address) override;
    void dispose() override;

    bool disposed() const { return _disposed; }
    const std::string& address() const { return _address; }
    /// The page's own navigation to `address`, heard at the start of the next frame.
    void navigate(const std::string& address);
    void failLoading(const std::string& reason);

  private:
    std::string _address;
    bool _disposed = false;
};

/// Links and web views of a phone whose native side is a stand-in: every call is logged.
class RecordingBrowser final : public platform::Browser {
  public:
    bool openLink(const std::string& address) override;
    std::shared_ptr<platform::WebView> createWebView() override;

    /// The newest web view not yet disposed, or null.
    std::shared_ptr<RecordingWebView> liveWebView() const;

  private:
    std::vector<std::weak_ptr<RecordingWebView>> _views;
};

}  // namespace host
