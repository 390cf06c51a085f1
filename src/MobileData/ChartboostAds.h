#pragma once

#include <memory>

namespace platform {
class InterstitialAds;
}

namespace velmorra {

/// Full-screen ads between screens. Each `interstitialAd` either shows a waiting ad or asks for one,
/// and an ad that arrives is shown at once, over whatever screen is current then. Silent until `init`,
/// and on a device without the network.
class ChartboostAds : public std::enable_shared_from_this<ChartboostAds> {
  public:
    /// True on a device whose maker text names iOS.
    static bool isIOS();

    /// Gives the network the game's application id and signature for the device's system (iOS or
    /// Android) and starts hearing received ads.
    void init();
    void interstitialAd();

  private:
    bool supported() const;
    void onReceived();

    std::shared_ptr<platform::InterstitialAds> _chartboost;
};

}  // namespace velmorra
