#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "MobileData/ServiceSettings.h"
#include "platform/display/Sprite.h"

namespace platform {
class Event;
class LocalRecord;
class SocialService;
}  // namespace platform

namespace velmorra {

/// The social network behind the main menu's login button and the result panel's share button. The
/// first login of a player who has never shared posts one story about the game to their feed; that
/// fact, and whether the menu's one-time offer has been used, last across runs in the record "fbstate",
/// which reaches the device when the app goes to the background or ends. Before `Init` every call does
/// nothing and the state reads as never logged in, never shared. Never put on the display.
class SocialShare : public platform::Sprite {
  public:
    static constexpr const char* kRecordName = "fbstate";
    static constexpr const char* kLogin = "LOGIN";
    static constexpr const char* kLogout = "LOGOUT";
    /// The game's application id with the social network.
    static constexpr std::string_view FACEBOOK_APP_ID = ServiceSettings::kSocialAppId;
    /// What the story and the feed dialog say of the game.
    static constexpr const char* gameName = "Velmorra";
    static constexpr const char* gameCaption =
        "Play much loved game Velmorra, get right away on your android now!";
    static constexpr const char* gameMessage = "";

    /// Loads the two flags (or stores them on the first run), then starts the network where there is one.
    void Init();
    /// Logs in when the button reads "LOGIN" and no login is under way, otherwise logs out.
    void loginFacebook();
    /// The one promotional story, sent once for good whatever its outcome.
    void postGraphFacebook();
    /// The feed dialog with the flight's caption; a player who is not logged in is asked to log in
    /// and share again, and sees the dialog all the same.
    void postFeedFacebook(const std::string& caption, const std::string& description);
    /// True exactly once, on the first call after the game was shared.
    bool FB_login_offer();

    /// The login button's text.
    const std::string& LoginStatus() const { return _loginStatus; }
    bool GameShared() const { return _gameShared; }

    static std::string gameLink();
    static std::string gamePicture();

  private:
    bool available() const;
    void loadFlags();
    void setFlag(const char* field, bool& flag);
    void onLoggedIn();
    void onLoggedOut();
    void onBackground(platform::Event& event);

    std::shared_ptr<platform::SocialService> _social;
    std::shared_ptr<platform::LocalRecord> _record;
    std::string _loginStatus = kLogin;
    bool _gameShared = false;
    /// The menu's one-time offer after sharing has been used.
    bool FB_offer = false;
};

}  // namespace velmorra
