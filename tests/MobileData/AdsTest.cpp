// The banner and the full-screen ads: what each call asks of the networks, and how a received ad is
// taken.

#include <algorithm>

#include "MobileData/AdMobAds.h"
#include "MobileData/ChartboostAds.h"
#include "MobileData/PhoneFixture.h"
#include "platform/device/NullBannerAds.h"
#include "platform/device/NullInterstitialAds.h"

namespace velmorra {
namespace {

using Calls = std::vector<std::string>;

class AdsTest : public testing::PhoneFixture {
  protected:
    // Both wrappers are constructed with the fixture, before SetUp launches the run, so their
    // constructors must not need the current device.
    std::shared_ptr<AdMobAds> banner = std::make_shared<AdMobAds>();
    std::shared_ptr<ChartboostAds> interstitials = std::make_shared<ChartboostAds>();
};

TEST_F(AdsTest, TheBannerNetworkGetsItsUnitsAndShowsWhatItSendsByItself) {
    banner->Showads();
    EXPECT_TRUE(calls().empty()) << "silent until started";

    banner->adsInit();
    EXPECT_EQ(calls(), (Calls{"ads.testDevice 7E3B9D1A5C8F2E6B0D4A9C7E1B3F5D82",
                              "ads.bannerUnit ca-app-pub-3071625908312650/8205716493",
                              "ads.interstitialUnit ca-app-pub-3071625908312650/5710293817"}));
    // Emptied so that the next comparison starts at the first Showads() and leaves out the
    // start-up calls.
    clearCalls();
    banner->Showads();
    banner->Hideads();
    banner->Showads();
    EXPECT_TRUE(phone->bannerAds->bannerShown());

    phone->bannerAds->deliverBanner();
    phone->bannerAds->deliverInterstitial();
    // What the network delivers reaches the wrapper only here. The arriving banner adds no entry
    // to the log, while the arriving interstitial adds ads.showInterstitial without any call from
    // the game.
    deliverEvents();
    EXPECT_EQ(calls(), (Calls{"ads.showBanner", "ads.hideBanner", "ads.showBanner", "ads.showInterstitial"}));
}

TEST_F(AdsTest, EachInterstitialCallRequestsUntilOneArrivesWhichShowsAtOnce) {
    interstitials->init();
    clearCalls();
    interstitials->interstitialAd();
    // A request still under way does not hold back the next one: two calls give two requests.
    interstitials->interstitialAd();
    EXPECT_EQ(calls(), (Calls{"interstitials.request", "interstitials.request"}));

    phone->interstitialAds->deliver();
    deliverEvents();
    EXPECT_EQ(calls().back(), "interstitials.show");

    // One that arrives while the game is busy waits in the cache for the next call.
    phone->interstitialAds->received.removeOwner(interstitials.get());
    // With the wrapper's handler taken off `received`, this delivery shows nothing. The next
    // interstitialAd() then finds the ad already there, so the log has a show and no request.
    phone->interstitialAds->deliver();
    deliverEvents();
    clearCalls();
    interstitials->interstitialAd();
    EXPECT_EQ(calls(), (Calls{"interstitials.show"}));
}

TEST_F(AdsTest, TheAccountFollowsTheSystemAndItsSignatureIsNeverLogged) {
    struct Case {
        const char* maker;
        const char* appId;
        const char* signature;
    };
    // The last case has no maker at all and expects the same account as Android, which makes that
    // account the fallback.
    const Case cases[] = {
        {"iOS Apple", "a0b1c2d3e4f5a6b7c8d9e0f1", "e3a8c1f07b4d29e6a5c3f8b17d0e4a92c6b5f813"},
        {"Android Linux", "0e7a3c9f1b2d8e6a4c5f7b3e", "7c1e9a4f3d8b2e6c0a5f9d3b7e1c4a8f2d6b0e93"},
        {"", "0e7a3c9f1b2d8e6a4c5f7b3e", "7c1e9a4f3d8b2e6c0a5f9d3b7e1c4a8f2d6b0e93"},
    };
    for (const Case& device : cases) {
        relaunch();
        // Set after relaunch(), because each launch fills in its own device info, and before
        // init(), which picks the account by it.
        platform::Device::current().info.manufacturer = device.maker;
        std::make_shared<ChartboostAds>()->init();
        EXPECT_EQ(calls(), (Calls{std::string("interstitials.start ") + device.appId})) << device.maker;
        EXPECT_TRUE(std::ranges::none_of(calls(), [&](const std::string& call) {
            return call.find(device.signature) != std::string::npos;
        }));
    }
}

TEST_F(AdsTest, WithoutTheNetworksNothingIsAsked) {
    platform::Device::current().bannerAds = std::make_shared<platform::NullBannerAds>();
    platform::Device::current().interstitialAds = std::make_shared<platform::NullInterstitialAds>();
    banner->adsInit();
    interstitials->init();
    banner->Showads();
    banner->Hideads();
    interstitials->interstitialAd();
    // The stand-ins are still there, but the wrappers took the device's networks when they started.
    phone->interstitialAds->deliver();
    deliverEvents();
    EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace velmorra
