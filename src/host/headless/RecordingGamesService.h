#pragma once

#include "platform/device/GamesService.h"

namespace host {

/// A games service that reaches no server: its calls are logged, and a driver ends its sign-ins.
class RecordingGamesService final : public platform::GamesService {
  public:
    bool supported() const override { return true; }
    bool signedIn() const override { return _signedIn; }
    void signIn() override;
    void signOut() override;
    void showLeaderboards() override;
    void submitScore(const std::string& leaderboardId, std::int64_t score) override;

    /// A sign-in ends, asked for or not; the game hears it at the start of the next frame.
    void finishSignIn(bool success);

  private:
    bool _signedIn = false;
};

}  // namespace host
