/*
 * Holds one set of service wrappers per run and starts them together. The accessors give out the
 * wrappers whether or not `init` has run, and the set is created by whichever call comes first.
 * `init` starts each wrapper, shows the rating prompt if it is due, and opens analytics last.
 */
#include "MobileVars.h"

#include <memory>

#include "MobileData/AdMobAds.h"
#include "MobileData/ChartboostAds.h"
#include "MobileData/PlayGamesService.h"
#include "MobileData/RateGame.h"
#include "MobileData/ServiceSettings.h"
#include "MobileData/SocialShare.h"
#include "platform/core/Run.h"
#include "platform/device/Device.h"

namespace velmorra {

namespace {

/// The wrappers of one run, made unstarted on first use.
struct MobileServices {
    // These must be owned by shared pointers: their start-up calls `shared_from_this` to subscribe
    // handlers, which throws on an object that has no such owner.
    std::shared_ptr<AdMobAds> googleads = std::make_shared<AdMobAds>();
    std::shared_ptr<PlayGamesService> googleGame = std::make_shared<PlayGamesService>();
    std::shared_ptr<ChartboostAds> chartboostAds = std::make_shared<ChartboostAds>();
    std::shared_ptr<SocialShare> socialShare = std::make_shared<SocialShare>();
    std::shared_ptr<RateGame> rateGame = std::make_shared<RateGame>();
    /// Null until `init` finds analytics on the device.
    std::shared_ptr<platform::Analytics> tracker;
    bool started = false;
};

MobileServices& services() {
    return platform::Run::current().single<MobileServices>();
}

}  // namespace

void MobileVars::init() {
    MobileServices& held = services();
    if (held.started) {
        return;
    }
    // Set before the wrappers start. A second pass would subscribe their handlers again and count
    // the launch twice in `RateGame`.
    held.started = true;
    held.googleads->adsInit();
    held.googleGame->Init();
    held.chartboostAds->init();
    held.socialShare->Init();
    held.rateGame->Init();
    // Follows `Init` directly, because that is where the prompt is found to be due; before it,
    // this call would do nothing.
    held.rateGame->ShowRate();

    platform::Device& device = platform::Device::current();
    if (device.analytics->supported()) {
        // Stored before the "Home" view is sent, because `AnalyticsTracker` reads it from the
        // shared set.
        held.tracker = device.analytics;
        held.tracker->openTracker(std::string(ServiceSettings::kAnalyticsPropertyId));
        AnalyticsTracker("Home");
    }
    // The template's start-up, later, keeps the device awake for the rest of the run.
    device.system->setIdleMode(platform::IdleMode::KeepAwake);
    device.system->setIdleMode(platform::IdleMode::Normal);
}

void MobileVars::AnalyticsTracker(const std::string& viewName) {
    // Views sent before `init`, or on a device without analytics, are dropped.
    if (const auto& tracker = services().tracker) {
        tracker->sendView(viewName);
    }
}

bool MobileVars::started() {
    // Tells only that `init` has been entered, not that the device supports any of the services.
    return services().started;
}

AdMobAds& MobileVars::googleads() {
    return *services().googleads;
}
PlayGamesService& MobileVars::googleGame() {
    return *services().googleGame;
}
SocialShare& MobileVars::socialShare() {
    return *services().socialShare;
}
RateGame& MobileVars::rateGame() {
    return *services().rateGame;
}
ChartboostAds& MobileVars::chartboostAds() {
    return *services().chartboostAds;
}

}  // namespace velmorra
