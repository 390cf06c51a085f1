/*
 * Fills every shared pointer of a Device at construction, so callers can use a member the host has
 * not replaced. `current` then finds the device through the run in progress.
 */
#include "platform/device/Device.h"

#include "platform/core/Run.h"
#include "platform/device/NullAlerts.h"
#include "platform/device/NullAnalytics.h"
#include "platform/device/NullBannerAds.h"
#include "platform/device/NullBrowser.h"
#include "platform/device/NullGamesService.h"
#include "platform/device/NullInterstitialAds.h"
#include "platform/device/NullNetwork.h"
#include "platform/device/NullRecordBackend.h"
#include "platform/device/NullSocialService.h"
#include "platform/device/NullSystemServices.h"
#include "platform/device/SystemCalendar.h"

namespace platform {

// The store's backend refuses every write, so a flushed record stays pending. `info` is absent
// here because its own defaults, such as "unknown", already serve.
Device::Device()
    : records(std::make_shared<RecordStore>(std::make_shared<NullRecordBackend>())),
      accelerometer(std::make_shared<Accelerometer>()),
      network(std::make_shared<NullNetwork>()),
      system(std::make_shared<NullSystemServices>()),
      alerts(std::make_shared<NullAlerts>()),
      browser(std::make_shared<NullBrowser>()),
      calendar(std::make_shared<SystemCalendar>()),
      bannerAds(std::make_shared<NullBannerAds>()),
      interstitialAds(std::make_shared<NullInterstitialAds>()),
      games(std::make_shared<NullGamesService>()),
      social(std::make_shared<NullSocialService>()),
      analytics(std::make_shared<NullAnalytics>()) {}

// Asks the current Run on each call and caches nothing here.
Device& Device::current() {
    return Run::current().single<Device>();
}

}  // namespace platform
