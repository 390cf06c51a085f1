#pragma once

#include "platform/device/BannerAds.h"

namespace host {

/// A banner ad network that shows nothing: its calls are logged, and a driver delivers its ads.
class RecordingBannerAds final : public platform::BannerAds {
  public:
    bool supported() const override { return true; }
    void registerTestDevice(const std::string& deviceId) override;
    void setBannerUnit(const std::string& unitId) override;
    void setInterstitialUnit(const std::string& unitId) override;
    void showBanner() override;
    void hideBanner() override;
    void showInterstitial() override;

    bool bannerShown() const { return _bannerShown; }
    /// A full-screen ad or a banner arrives, heard at the start of the next frame.
    void deliverInterstitial();
    void deliverBanner();

  private:
    bool _bannerShown = false;
};

}  // namespace host
