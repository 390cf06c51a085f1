#pragma once

#include "platform/device/GamesService.h"

namespace platform {

/// A device without a games service: nobody is ever signed in.
class NullGamesService final : public GamesService {
  public:
    bool supported() const override { return false; }
    bool signedIn() const override { return false; }
    void signIn() override {}
    void signOut() override {}
    void showLeaderboards() override {}
    void submitScore(const std::string&, std::int64_t) override {}
};

}  // namespace platform
