#pragma once

#include <string>

#include "platform/core/Listeners.h"

namespace platform {

/// The device's full-screen ad network. An ad is requested, cached by the network when it arrives, and
/// shown on demand. Its events come from the host between frames.
class InterstitialAds {
  public:
    virtual ~InterstitialAds() = default;

    /// False on a device without the network's native part: then every other call does nothing.
    virtual bool supported() const = 0;
    /// The game's account with the network. The signature is a secret: it is never written anywhere.
    virtual void setApplication(const std::string& appId, const std::string& signature) = 0;
    /// True while a received ad waits to be shown.
    virtual bool ready() const = 0;
    /// Shows the waiting ad, which is then used up.
    virtual void show() = 0;
    /// Asks for an ad; `received` follows when one arrives, perhaps never.
    virtual void request() = 0;

    Listeners<> received;
};

}  // namespace platform
