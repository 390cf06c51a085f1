#pragma once

#include <memory>

#include "platform/device/Accelerometer.h"
#include "platform/device/Alerts.h"
#include "platform/device/Analytics.h"
#include "platform/device/BannerAds.h"
#include "platform/device/Browser.h"
#include "platform/device/Calendar.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/GamesService.h"
#include "platform/device/InterstitialAds.h"
#include "platform/device/Network.h"
#include "platform/device/RecordStore.h"
#include "platform/device/SocialService.h"
#include "platform/device/SystemServices.h"

namespace platform {

/// Everything the game asks of the device it runs on, one object per run. Made with stand-ins that
/// do nothing and report no support (records kept in memory only); the host replaces the members it
/// serves before the game starts, and keeps its own handles to feed events in between frames.
struct Device {
    Device();

    /// The run's device: `Run::current().single<Device>()`.
    static Device& current();

    std::shared_ptr<RecordStore> records;
    std::shared_ptr<Accelerometer> accelerometer;
    DeviceInfo info;
    std::shared_ptr<Network> network;
    std::shared_ptr<SystemServices> system;
    std::shared_ptr<Alerts> alerts;
    std::shared_ptr<Browser> browser;
    /// The system clock unless the host sets another.
    std::shared_ptr<Calendar> calendar;

    // The outside networks a phone may carry; none on a desktop.
    std::shared_ptr<BannerAds> bannerAds;
    std::shared_ptr<InterstitialAds> interstitialAds;
    std::shared_ptr<GamesService> games;
    std::shared_ptr<SocialService> social;
    std::shared_ptr<Analytics> analytics;
};

}  // namespace platform
