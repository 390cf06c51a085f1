#pragma once

#include <string>

#include "platform/core/Listeners.h"

namespace platform {

/// The device's banner ad network: one banner along the bottom of the screen, and full-screen ads that
/// the network delivers on its own. Its events come from the host between frames.
class BannerAds {
  public:
    virtual ~BannerAds() = default;

    /// False on a device without the network's native part: then every other call does nothing.
    virtual bool supported() const = 0;
    /// A device that is served test ads only, by the network's device id.
    virtual void registerTestDevice(const std::string& deviceId) = 0;
    virtual void setBannerUnit(const std::string& unitId) = 0;
    virtual void setInterstitialUnit(const std::string& unitId) = 0;
    /// A banner as wide as the screen, at the bottom centre. Showing it while it shows keeps one.
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    /// Shows the full-screen ad last received.
    virtual void showInterstitial() = 0;

    Listeners<> interstitialReceived;
    Listeners<> bannerReceived;
};

}  // namespace platform
