#pragma once

#include "platform/device/InterstitialAds.h"

namespace platform {

/// A device without a full-screen ad network.
class NullInterstitialAds final : public InterstitialAds {
  public:
    bool supported() const override { return false; }
    void setApplication(const std::string&, const std::string&) override {}
    bool ready() const override { return false; }
    void show() override {}
    void request() override {}
};

}  // namespace platform
