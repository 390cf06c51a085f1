#pragma once

#include <cstdint>
#include <string>

namespace velmorra {

/// The outside services the result panel calls: the banner, an interstitial, the analytics view, the
/// leaderboard and the feed post. Where a service is missing on the device the call does nothing.
struct ResultScreenServices {
    static void showBanner();
    static void hideBanner();
    static void interstitial();
    static void screenView(const std::string& name);
    static void submitScore(std::int32_t score);
    static void postFeed(const std::string& caption, const std::string& description);
    /// Ends the flight: every entity goes and the shop is shown.
    static void endFlight();
};

}  // namespace velmorra
