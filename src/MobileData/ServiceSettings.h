#pragma once

#include <string_view>

namespace velmorra {

/// The game's accounts with its outside services and the addresses it links to: one set per game, all
/// in this file. The two interstitial signatures are secrets and are never logged.
namespace ServiceSettings {

/// The game's application id in the app store.
inline constexpr std::string_view kAppId = "com.quorbeck.velmorra";
/// The maker's id in the app store, for its developer page.
inline constexpr std::string_view kDeveloperId = "quorbeck";

/// The app store's web site, and the maker's own web server.
inline constexpr std::string_view kStoreHost = "https://store.example.com/";
inline constexpr std::string_view kMakerHost = "https://maker.example.com/";
/// The app store app's own link to the game's page.
inline constexpr std::string_view kStoreAppLink = "market://details?id=";

inline constexpr std::string_view kBannerUnitId = "ca-app-pub-3071625908312650/8205716493";
inline constexpr std::string_view kInterstitialUnitId = "ca-app-pub-3071625908312650/5710293817";
inline constexpr std::string_view kAdTestDeviceId = "7E3B9D1A5C8F2E6B0D4A9C7E1B3F5D82";

inline constexpr std::string_view kAndroidInterstitialAppId = "0e7a3c9f1b2d8e6a4c5f7b3e";
inline constexpr std::string_view kAndroidInterstitialSignature = "7c1e9a4f3d8b2e6c0a5f9d3b7e1c4a8f2d6b0e93";
inline constexpr std::string_view kIosInterstitialAppId = "a0b1c2d3e4f5a6b7c8d9e0f1";
inline constexpr std::string_view kIosInterstitialSignature = "e3a8c1f07b4d29e6a5c3f8b17d0e4a92c6b5f813";

inline constexpr std::string_view kAnalyticsPropertyId = "UA-71093527-1";
inline constexpr std::string_view kLeaderboardId = "XrpL5mTwq8BZoKvyDn";
inline constexpr std::string_view kSocialAppId = "408215930641852";

}  // namespace ServiceSettings

}  // namespace velmorra
