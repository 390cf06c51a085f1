#include "host/headless/PhoneServices.h"

#include <functional>
#include <map>

#include "platform/device/Device.h"

namespace host {

// Replacing a member after this call would leave the device with the old object.
void PhoneServices::install(platform::Device& device) const {
    device.bannerAds = bannerAds;
    device.interstitialAds = interstitialAds;
    device.games = games;
    device.social = social;
    device.analytics = analytics;
}

bool PhoneServices::deliver(const std::string& event) const {
    using Login = RecordingSocialService::LoginOutcome;
    // Built anew on each call, because its entries capture this object.
    const std::map<std::string, std::function<void()>> events{
        {"ads.interstitial", [this] { bannerAds->deliverInterstitial(); }},
        {"ads.banner", [this] { bannerAds->deliverBanner(); }},
        {"interstitials.ad", [this] { interstitialAds->deliver(); }},
        {"games.signIn", [this] { games->finishSignIn(true); }},
        {"games.signInFailed", [this] { games->finishSignIn(false); }},
        {"social.login", [this] { social->finishLogin(Login::LoggedIn); }},
        {"social.loginCancelled", [this] { social->finishLogin(Login::Cancelled); }},
        {"social.loginFailed", [this] { social->finishLogin(Login::Failed); }},
    };
    const auto found = events.find(event);
    // An unknown name runs nothing.
    if (found == events.end()) {
        return false;
    }
    found->second();
    return true;
}

}  // namespace host
