/*
 * Stands in for a banner ad network by reporting no support and ignoring every call, so callers
 * can use it without a null check.
 */
#pragma once

#include "platform/device/BannerAds.h"

namespace platform {

/// A device without a banner ad network.
class NullBannerAds final : public BannerAds {
  public:
    bool supported() const override { return false; }
    void registerTestDevice(const std::string&) override {}
    void setBannerUnit(const std::string&) override {}
    void setInterstitialUnit(const std::string&) override {}
    void showBanner() override {}
    void hideBanner() override {}
    void showInterstitial() override {}
};

}  // namespace platform
