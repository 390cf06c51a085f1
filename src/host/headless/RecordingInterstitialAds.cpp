/*
 * Logs ad calls and keeps one ready flag, which a delivery raises and a show lowers.
 */
#include "host/headless/RecordingInterstitialAds.h"

#include "host/headless/NativeCalls.h"

namespace host {

void RecordingInterstitialAds::setApplication(const std::string& appId, const std::string&) {
    recordCall("interstitials.start " + appId);
}

void RecordingInterstitialAds::show() {
    _ready = false;
    recordCall("interstitials.show");
}

void RecordingInterstitialAds::request() {
    recordCall("interstitials.request");
}

void RecordingInterstitialAds::deliver() {
    // A flag and not a count: two deliveries before a `show` leave one ad ready.
    _ready = true;
    postEvent([this] { received.emit(); });
}

}  // namespace host
