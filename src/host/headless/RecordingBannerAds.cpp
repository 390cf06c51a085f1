/*
 * Passes each banner ad call to the call log as a line of text and keeps one flag for whether the
 * banner is up. Ads arrive only when a driver delivers them, as posted events.
 */
#include "host/headless/RecordingBannerAds.h"

#include "host/headless/NativeCalls.h"

namespace host {

void RecordingBannerAds::registerTestDevice(const std::string& deviceId) {
    recordCall("ads.testDevice " + deviceId);
}
void RecordingBannerAds::setBannerUnit(const std::string& unitId) {
    recordCall("ads.bannerUnit " + unitId);
}
void RecordingBannerAds::setInterstitialUnit(const std::string& unitId) {
    recordCall("ads.interstitialUnit " + unitId);
}
void RecordingBannerAds::showBanner() {
    _bannerShown = true;
    recordCall("ads.showBanner");
}
void RecordingBannerAds::hideBanner() {
    _bannerShown = false;
    recordCall("ads.hideBanner");
}
void RecordingBannerAds::showInterstitial() {
    recordCall("ads.showInterstitial");
}

// Needs no earlier `showInterstitial`. The event holds a plain `this`, so the object must outlive
// it.
void RecordingBannerAds::deliverInterstitial() {
    postEvent([this] { interstitialReceived.emit(); });
}
void RecordingBannerAds::deliverBanner() {
    postEvent([this] { bannerReceived.emit(); });
}

}  // namespace host
