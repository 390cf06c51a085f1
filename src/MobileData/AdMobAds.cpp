/*
 * Passes the game's banner calls to the device's banner network, once `adsInit` has fetched it and
 * given it its ids.
 */
#include "MobileData/AdMobAds.h"

#include <string>

#include "MobileData/ServiceSettings.h"
#include "platform/device/Device.h"

namespace velmorra {

void AdMobAds::adsInit() {
    _admob = platform::Device::current().bannerAds;
    if (!supported()) {
        return;
    }
    _admob->registerTestDevice(std::string(ServiceSettings::kAdTestDeviceId));
    _admob->setBannerUnit(std::string(ServiceSettings::kBannerUnitId));
    _admob->setInterstitialUnit(std::string(ServiceSettings::kInterstitialUnitId));
    _admob->interstitialReceived.add(shared_from_this(), &AdMobAds::onInterstitialReceived);
}

bool AdMobAds::supported() const {
    // The null test comes first, so calls made before `adsInit` end here quietly.
    return _admob && _admob->supported();
}

void AdMobAds::Showads() {
    if (supported()) {
        _admob->showBanner();
    }
}

void AdMobAds::Hideads() {
    if (supported()) {
        _admob->hideBanner();
    }
}

void AdMobAds::onInterstitialReceived() {
    // Needs no support check: the handler is subscribed only after `adsInit` has passed that
    // check.
    _admob->showInterstitial();
}

}  // namespace velmorra
