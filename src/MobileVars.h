#pragma once

#include <string>

namespace velmorra {

class AdMobAds;
class ChartboostAds;
class PlayGamesService;
class RateGame;
class SocialShare;

/// The game's outside services, reached from every screen. The wrappers exist for the whole run on
/// every device but stay silent until `init` starts them, which the root object does on phones only;
/// elsewhere every call does nothing and the state reads as a phone's with no service signed in.
class MobileVars {
  public:
    MobileVars() = delete;

    /// Starts the ads, the games service, the interstitials, the social network and the rating prompt
    /// (shown when due), and sends the first screen view. Once per run.
    static void init();
    /// One screen view, where analytics is supported and started.
    static void AnalyticsTracker(const std::string& viewName);
    static bool started();

    static AdMobAds& googleads();
    static PlayGamesService& googleGame();
    static SocialShare& socialShare();
    static RateGame& rateGame();
    static ChartboostAds& chartboostAds();
};

}  // namespace velmorra
