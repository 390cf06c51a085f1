#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Listeners.h"

namespace platform {

/// The device's games service: the player's sign-in, the leaderboards and their view. Its events come
/// from the host between frames; a sign-in may also complete by itself.
class GamesService {
  public:
    virtual ~GamesService() = default;

    /// False on a device without the service's native part: then every other call does nothing.
    virtual bool supported() const = 0;
    virtual bool signedIn() const = 0;
    /// Starts a sign-in; `signInSucceeded` or `signInFailed` tells how it ended.
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    /// The service's own view of every leaderboard.
    virtual void showLeaderboards() = 0;
    virtual void submitScore(const std::string& leaderboardId, std::int64_t score) = 0;

    Listeners<> signInSucceeded;
    Listeners<> signInFailed;
};

}  // namespace platform
