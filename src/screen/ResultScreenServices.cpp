/*
 * Passes each request of the result panel straight on to one call, on a service object from
 * MobileVars or, for the flight's end, on GameBuilder, and keeps no state of its own.
 */
#include "screen/ResultScreenServices.h"

#include "MobileData/AdMobAds.h"
#include "MobileData/ChartboostAds.h"
#include "MobileData/PlayGamesService.h"
#include "MobileData/SocialShare.h"
#include "MobileVars.h"
#include "game/builders/GameBuilder.h"

namespace velmorra {

void ResultScreenServices::showBanner() {
    MobileVars::googleads().Showads();
}
void ResultScreenServices::hideBanner() {
    MobileVars::googleads().Hideads();
}
void ResultScreenServices::interstitial() {
    MobileVars::chartboostAds().interstitialAd();
}
void ResultScreenServices::screenView(const std::string& name) {
    MobileVars::AnalyticsTracker(name);
}
void ResultScreenServices::submitScore(std::int32_t score) {
    MobileVars::googleGame().submitScore(score);
}
void ResultScreenServices::postFeed(const std::string& caption, const std::string& description) {
    MobileVars::socialShare().postFeedFacebook(caption, description);
}

// The panel goes with the flight, so a caller in the panel must not touch its members once this
// returns.
void ResultScreenServices::endFlight() {
    GameBuilder::endGame();
}

}  // namespace velmorra
