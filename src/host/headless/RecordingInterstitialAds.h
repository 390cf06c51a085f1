#pragma once

#include "platform/device/InterstitialAds.h"

namespace host {

/// A full-screen ad network that shows nothing: its calls are logged (the signature never), and a
/// driver delivers the ads asked for.
class RecordingInterstitialAds final : public platform::InterstitialAds {
  public:
    bool supported() const override { return true; }
    void setApplication(const std::string& appId, const std::string& signature) override;
    bool ready() const override { return _ready; }
    void show() override;
    void request() override;

    /// An ad arrives and waits in the cache; the game hears it at the start of the next frame.
    void deliver();

  private:
    bool _ready = false;
};

}  // namespace host
