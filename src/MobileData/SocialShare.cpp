/*
 * Connects the game to the device's social service and keeps two lasting flags. `Init` loads the
 * flags before it looks for the network, so they work without one; `_social` is set only where the
 * network is supported, and the login and sharing calls test it through `available`. Login
 * outcomes come back through `onLoggedIn` and `onLoggedOut`, which set the button's text. The
 * first login also posts the story, and that in turn opens the way for `FB_login_offer`.
 */
#include "MobileData/SocialShare.h"

#include <nlohmann/json.hpp>

#include "MobileData/ServiceSettings.h"
#include "platform/device/Device.h"
#include "platform/display/Event.h"

namespace velmorra {

namespace {

constexpr const char* kSharedField = "GameShared";
constexpr const char* kOfferField = "FB_offer";

constexpr const char* kReadPermissions = "user_likes,user_photos";
constexpr const char* kPublishPermission = "publish_actions";
constexpr const char* kFeedPath = "me/feed";
constexpr const char* kPost = "POST";
constexpr const char* kActionName = "Start Android";

constexpr const char* kShareAgainTitle = "Facebook";
constexpr const char* kShareAgainMessage = "Please Share Again";
constexpr const char* kOk = "Ok";

std::string developerPage() {
    return std::string(ServiceSettings::kStoreHost) +
           "store/apps/developer?id=" + std::string(ServiceSettings::kDeveloperId) + "&hl=en";
}

}  // namespace

std::string SocialShare::gameLink() {
    return std::string(ServiceSettings::kStoreHost) +
           "store/apps/details?id=" + std::string(ServiceSettings::kAppId);
}

std::string SocialShare::gamePicture() {
    return std::string(ServiceSettings::kMakerHost) + "gameicons/Velmorra.png";
}

void SocialShare::Init() {
    platform::Device& device = platform::Device::current();
    _record = device.records->open(kRecordName);
    loadFlags();
    addEventListener(platform::Event::DEACTIVATE, std::static_pointer_cast<SocialShare>(shared_from_this()),
                     &SocialShare::onBackground);
    if (!device.social->supported()) {
        return;
    }
    _social = device.social;
    _social->start(std::string(FACEBOOK_APP_ID));
    auto self = std::static_pointer_cast<SocialShare>(shared_from_this());
    _social->loggedIn.add(self, &SocialShare::onLoggedIn);
    _social->loggedOut.add(self, &SocialShare::onLoggedOut);
    _social->loginCancelled.add(self, &SocialShare::onLoggedOut);
    // Logging out, cancelling and failing share one handler, since each leaves the player logged
    // out and the button at "LOGIN".
    _social->loginFailed.add(self, &SocialShare::onLoggedOut);
}

// A record whose flags are not both true or false is damaged, and counts as the first run's.
void SocialShare::loadFlags() {
    const nlohmann::json& shared = _record->field(kSharedField);
    const nlohmann::json& offer = _record->field(kOfferField);
    if (shared.is_boolean() && offer.is_boolean()) {
        _gameShared = shared.get<bool>();
        FB_offer = offer.get<bool>();
        return;
    }
    // On a first run the members still hold their initial false, and that is what is stored.
    _record->set(kSharedField, _gameShared);
    _record->set(kOfferField, FB_offer);
}

// The flag comes by reference, so that the member and its record field change together. Flags are
// only ever raised here; nothing sets one back to false.
void SocialShare::setFlag(const char* field, bool& flag) {
    flag = true;
    if (_record) {
        _record->set(field, true);
    }
}

bool SocialShare::available() const {
    return _social != nullptr;
}

void SocialShare::loginFacebook() {
    if (!available()) {
        return;
    }
    if (_loginStatus == kLogin) {
        // The text stays "LOGIN" until `onLoggedIn` runs, so a second press in between must not
        // start another login.
        if (!_social->loginActive()) {
            // Only the reading permissions are asked for here; the publishing one goes along with
            // the post itself.
            _social->login(kReadPermissions);
        }
    } else {
        _social->logout();
    }
}

void SocialShare::postGraphFacebook() {
    if (!available() || !_social->loginActive()) {
        return;
    }
    // Raised before the request goes out, and no result is listened for, so a failed post is not
    // repeated at the next login.
    setFlag(kSharedField, _gameShared);
    const nlohmann::json parameters = {
        {"name", gameName},
        {"caption", gameCaption},
        {"link", gameLink()},
        {"picture", gamePicture()},
        {"actions", nlohmann::json::array({{{"name", kActionName}, {"link", developerPage()}}})},
    };
    _social->request(kFeedPath, kPost, kPublishPermission, parameters);
}

void SocialShare::postFeedFacebook(const std::string& caption, const std::string& description) {
    if (!available()) {
        return;
    }
    if (!_social->loginActive()) {
        loginFacebook();
        platform::Device::current().alerts->show(kShareAgainTitle, kShareAgainMessage, {kOk});
    }
    // Raises no flag: `_gameShared` comes from the posted story, not from this dialog.
    _social->feedDialog({
        {"name", gameName},
        {"caption", caption},
        {"message", gameMessage},
        {"description", description},
        {"link", gameLink()},
        {"picture", gamePicture()},
    });
}

bool SocialShare::FB_login_offer() {
    if (!_record || !_gameShared || FB_offer) {
        return false;
    }
    // Raised before the answer is given, so the next call finds `FB_offer` true and returns false.
    // Through the record this holds in later runs too, once it is flushed.
    setFlag(kOfferField, FB_offer);
    return true;
}

void SocialShare::onLoggedIn() {
    // If `postGraphFacebook` returns early because no login is active, the flag stays false and
    // the next login tries again.
    if (!_gameShared) {
        postGraphFacebook();
    }
    _loginStatus = kLogout;
}

void SocialShare::onLoggedOut() {
    _loginStatus = kLogin;
}

void SocialShare::onBackground(platform::Event&) {
    if (_record && _record->pending()) {
        _record->flush();
    }
}

}  // namespace velmorra
