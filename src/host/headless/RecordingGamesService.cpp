/*
 * Logs games service calls and keeps whether a player is signed in. Asking to sign in changes
 * nothing until a driver ends the sign-in, while signing out takes effect at once.
 */
#include "host/headless/RecordingGamesService.h"

#include <string>

#include "host/headless/NativeCalls.h"

namespace host {

void RecordingGamesService::signIn() {
    recordCall("games.signIn");
}

void RecordingGamesService::signOut() {
    _signedIn = false;
    recordCall("games.signOut");
}

void RecordingGamesService::showLeaderboards() {
    recordCall("games.leaderboards");
}

void RecordingGamesService::submitScore(const std::string& leaderboardId, std::int64_t score) {
    recordCall("games.submit " + leaderboardId + " " + std::to_string(score));
}

void RecordingGamesService::finishSignIn(bool success) {
    // Set before the event is posted, so `signedIn()` already gives the new value when the game
    // hears the signal.
    _signedIn = success;
    postEvent([this, success] { (success ? signInSucceeded : signInFailed).emit(); });
}

}  // namespace host
