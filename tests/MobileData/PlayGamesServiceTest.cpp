// The games service behind the sign-in and leaderboard buttons and the flight's score.

#include "MobileData/PlayGamesService.h"

#include "MobileData/PhoneFixture.h"
#include "platform/device/NullGamesService.h"

namespace velmorra {
namespace {

using Calls = std::vector<std::string>;
constexpr const char* kSignInAlert = "alert.show Google Plus [Ok]";

class PlayGamesServiceTest : public testing::PhoneFixture {
  protected:
    // Needs Init() first and a signed-out state, because signIn() on a signed-in player signs out
    // instead. The outcome counts only once deliverEvents() has run.
    void signInSucceeds() {
        games->signIn();
        phone->games->finishSignIn(true);
        deliverEvents();
    }

    // Created before the run exists, so the device's games service can only be taken later, in
    // Init().
    std::shared_ptr<PlayGamesService> games = std::make_shared<PlayGamesService>();
};

TEST_F(PlayGamesServiceTest, BeforeInitEveryCallIsSilentAndTheButtonReadsSignIn) {
    games->signIn();
    games->showAllLeaderboards();
    games->submitScore(17000);
    EXPECT_EQ(games->SignState(), "SIGN IN");
    EXPECT_TRUE(calls().empty());
}

TEST_F(PlayGamesServiceTest, TheLeaderboardAndTheScoreWaitForASignIn) {
    games->Init();
    EXPECT_TRUE(calls().empty()) << "no sign-in is started by itself";
    games->showAllLeaderboards();
    games->submitScore(17000);
    // Two calls give one alert, and neither reaches the service while the player is signed out.
    EXPECT_EQ(calls(), (Calls{kSignInAlert}));
    EXPECT_EQ(alerts->waiting()->message(), " Please SignIn With Google Play Services ");

    clearCalls();
    signInSucceeds();
    EXPECT_EQ(games->SignState(), "SIGN OUT");
    games->showAllLeaderboards();
    games->submitScore(17000);
    // The score sent before the sign-in was not kept for later: the log has one submit, and it
    // comes after the leaderboard call.
    EXPECT_EQ(calls(),
              (Calls{"games.signIn", "games.leaderboards", "games.submit XrpL5mTwq8BZoKvyDn 17000"}));
}

TEST_F(PlayGamesServiceTest, TheButtonTogglesAndFollowsTheOutcome) {
    games->Init();
    games->signIn();
    // Starting a sign-in does not change the label; it waits for the result to be delivered.
    EXPECT_EQ(games->SignState(), "SIGN IN") << "the outcome decides";
    phone->games->finishSignIn(false);
    deliverEvents();
    EXPECT_EQ(games->SignState(), "SIGN IN");

    // A sign-in the service completes by itself counts too.
    phone->games->finishSignIn(true);
    deliverEvents();
    EXPECT_EQ(games->SignState(), "SIGN OUT");

    clearCalls();
    // The player is signed in now, so the same call signs out. Unlike a sign-in, this shows in the
    // label at once, with no event to deliver.
    games->signIn();
    EXPECT_EQ(games->SignState(), "SIGN IN");
    EXPECT_EQ(calls(), (Calls{"games.signOut"}));
    EXPECT_FALSE(games->checkSignedIn());
}

TEST_F(PlayGamesServiceTest, WithoutTheServiceTheLeaderboardStillAsksForASignIn) {
    // Swapped in before Init(), so the wrapper starts with a service that can do nothing. The
    // sign-in and the score leave no trace in the log, and the label stays at SIGN IN.
    platform::Device::current().games = std::make_shared<platform::NullGamesService>();
    games->Init();
    games->signIn();
    games->submitScore(1);
    games->showAllLeaderboards();
    EXPECT_EQ(calls(), (Calls{kSignInAlert}));
    EXPECT_EQ(games->SignState(), "SIGN IN");
}

}  // namespace
}  // namespace velmorra
