#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "MobileData/ServiceSettings.h"
#include "platform/display/Sprite.h"

namespace platform {
class GamesService;
}

namespace velmorra {

/// The games service behind the main menu's sign-in and leaderboard buttons and the result panel's
/// score. It keeps the sign-in button's text. Before `Init` (on a device whose services never start)
/// every call does nothing and the text reads "SIGN IN". Never put on the display.
class PlayGamesService : public platform::Sprite {
  public:
    static constexpr const char* kSignIn = "SIGN IN";
    static constexpr const char* kSignOut = "SIGN OUT";
    /// The leaderboard that takes the flights' scores.
    static constexpr std::string_view LEADERBOARD_ID = ServiceSettings::kLeaderboardId;

    /// Starts hearing sign-in outcomes; signs nobody in.
    void Init();
    /// Signs out when signed in, otherwise starts a sign-in.
    void signIn();
    /// The service's leaderboard view, or an alert that asks the player to sign in first.
    void showAllLeaderboards();
    /// Sent to the game's leaderboard only while signed in.
    void submitScore(std::int64_t score);
    bool checkSignedIn() const;

    /// The sign-in button's text.
    const std::string& SignState() const { return _signState; }

  private:
    void onSignedIn();
    void onSignInFailed();

    std::shared_ptr<platform::GamesService> _games;
    bool _started = false;
    std::string _signState = kSignIn;
};

}  // namespace velmorra
