#pragma once

#include <memory>

namespace platform {
class BannerAds;
}

namespace velmorra {

/// The banner along the bottom of the menus and the result panel, and the full-screen ads that the
/// banner network sends of its own accord (the game never asks it for one). Silent until `adsInit`,
/// and on a device without the network.
class AdMobAds : public std::enable_shared_from_this<AdMobAds> {
  public:
    /// Registers the test device and the two ad units, and starts hearing received ads.
    void adsInit();
    /// A screen-wide banner at the bottom centre; calling it while the banner shows keeps one.
    void Showads();
    void Hideads();

  private:
    bool supported() const;
    void onInterstitialReceived();

    std::shared_ptr<platform::BannerAds> _admob;
};

}  // namespace velmorra
