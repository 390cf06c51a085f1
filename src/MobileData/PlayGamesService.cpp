/*
 * Wraps the device's games service and keeps the sign-in text in step with it. `Init` subscribes
 * the two outcomes; a sign-in changes the text only when its outcome arrives, while a sign-out
 * changes it at once.
 */
#include "MobileData/PlayGamesService.h"

#include <string>

#include "platform/device/Device.h"

namespace velmorra {

namespace {
constexpr const char* kSignInTitle = "Google Plus";
constexpr const char* kSignInMessage = " Please SignIn With Google Play Services ";
constexpr const char* kOk = "Ok";
}  // namespace

void PlayGamesService::Init() {
    // Set even where the service is unsupported, so `showAllLeaderboards` then still answers with
    // the sign-in alert.
    _started = true;
    _signState = kSignIn;
    _games = platform::Device::current().games;
    if (!_games->supported()) {
        return;
    }
    auto self = std::static_pointer_cast<PlayGamesService>(shared_from_this());
    _games->signInSucceeded.add(self, &PlayGamesService::onSignedIn);
    _games->signInFailed.add(self, &PlayGamesService::onSignInFailed);
}

bool PlayGamesService::checkSignedIn() const {
    return _games && _games->supported() && _games->signedIn();
}

void PlayGamesService::signIn() {
    if (!_games || !_games->supported()) {
        return;
    }
    if (checkSignedIn()) {
        // Changed by hand, because only the outcomes of signing in are subscribed.
        _signState = kSignIn;
        _games->signOut();
    } else {
        _games->signIn();
    }
}

void PlayGamesService::showAllLeaderboards() {
    if (!_started) {
        return;
    }
    if (!checkSignedIn()) {
        platform::Device::current().alerts->show(kSignInTitle, kSignInMessage, {kOk});
        return;
    }
    _games->showLeaderboards();
}

void PlayGamesService::submitScore(std::int64_t score) {
    // A score that comes while signed out is dropped, not kept for a later sign-in.
    if (checkSignedIn()) {
        _games->submitScore(std::string(LEADERBOARD_ID), score);
    }
}

void PlayGamesService::onSignedIn() {
    _signState = kSignOut;
}

void PlayGamesService::onSignInFailed() {
    _signState = kSignIn;
}

}  // namespace velmorra
