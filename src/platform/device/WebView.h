#pragma once

#include <optional>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/core/Listeners.h"

namespace platform {

/// A native web page shown over the game. It is made hidden by `Browser::createWebView`; the caller
/// owns it, gives it a viewport and an address, and disposes of it when done. Its events come from the
/// host between frames.
class WebView {
  public:
    virtual ~WebView() = default;

    /// Where the page shows, in stage pixels of the 480 by 800 scene; nullopt takes it off the screen.
    virtual void setViewport(std::optional<Rect> viewport) = 0;
    /// Starts loading the page at `address`.
    virtual void load(const std::string& address) = 0;
    /// Closes the page for good and frees it; later calls do nothing and no more events come.
    virtual void dispose() = 0;

    /// The page starts a navigation of its own (a tapped link), with the new address. The view does
    /// not follow it; the listener decides what happens.
    Listeners<const std::string&> locationChanging;
    /// The page could not be loaded; the text says why.
    Listeners<const std::string&> loadError;
};

}  // namespace platform
