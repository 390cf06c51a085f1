/*
 * Drives full-screen ads through the device's interstitial network, which `init` fetches and sets
 * up for the system it finds.
 */
#include "MobileData/ChartboostAds.h"

#include <string>

#include "MobileData/ServiceSettings.h"
#include "platform/device/Device.h"

namespace velmorra {

namespace {
constexpr const char* kIosMark = "iOS";
}

bool ChartboostAds::isIOS() {
    // A case-sensitive search for a part of the text: "iOS" may stand anywhere in it, but "ios"
    // does not match.
    return platform::Device::current().info.manufacturer.find(kIosMark) != std::string::npos;
}

void ChartboostAds::init() {
    _chartboost = platform::Device::current().interstitialAds;
    if (!supported()) {
        return;
    }
    if (isIOS()) {
        _chartboost->setApplication(std::string(ServiceSettings::kIosInterstitialAppId),
                                    std::string(ServiceSettings::kIosInterstitialSignature));
    } else {
        _chartboost->setApplication(std::string(ServiceSettings::kAndroidInterstitialAppId),
                                    std::string(ServiceSettings::kAndroidInterstitialSignature));
    }
    _chartboost->received.add(shared_from_this(), &ChartboostAds::onReceived);
}

bool ChartboostAds::supported() const {
    return _chartboost && _chartboost->supported();
}

void ChartboostAds::interstitialAd() {
    if (!supported()) {
        return;
    }
    // With no ad waiting, the first call only requests one; `onReceived` shows it when it arrives,
    // without a second call.
    if (_chartboost->ready()) {
        _chartboost->show();
    } else {
        _chartboost->request();
    }
}

void ChartboostAds::onReceived() {
    _chartboost->show();
}

}  // namespace velmorra
