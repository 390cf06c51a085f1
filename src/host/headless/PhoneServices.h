#pragma once

#include <memory>
#include <string>

#include "host/headless/RecordingAnalytics.h"
#include "host/headless/RecordingBannerAds.h"
#include "host/headless/RecordingGamesService.h"
#include "host/headless/RecordingInterstitialAds.h"
#include "host/headless/RecordingSocialService.h"

namespace platform {
struct Device;
}

namespace host {

/// The stand-ins for a phone's outside networks, kept by the host so that a driver can deliver their
/// events.
struct PhoneServices {
    /// Puts every stand-in into the device.
    void install(platform::Device& device) const;
    /// One event of a stand-in, by name ("games.signIn", "social.loginCancelled"...), heard at the
    /// start of the next frame; false for a name it does not know.
    bool deliver(const std::string& event) const;

    std::shared_ptr<RecordingBannerAds> bannerAds = std::make_shared<RecordingBannerAds>();
    std::shared_ptr<RecordingInterstitialAds> interstitialAds = std::make_shared<RecordingInterstitialAds>();
    std::shared_ptr<RecordingGamesService> games = std::make_shared<RecordingGamesService>();
    std::shared_ptr<RecordingSocialService> social = std::make_shared<RecordingSocialService>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

}  // namespace host
