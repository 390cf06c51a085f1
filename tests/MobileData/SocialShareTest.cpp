// The social network behind the login button and the share button, and the two flags it keeps across
// runs in "fbstate".

#include "MobileData/SocialShare.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "MobileData/PhoneFixture.h"
#include "platform/device/NullSocialService.h"

namespace velmorra {
namespace {

using Login = host::RecordingSocialService::LoginOutcome;
// The log keeps each call as one flat string, with the JSON body after this prefix. The trailing
// space belongs to it, so cutting off its length leaves parsable JSON.
constexpr const char* kPostPrefix = "social.request POST me/feed publish_actions ";

// `social` is empty until start(), so a test calls start() before the other helpers, and again
// after relaunch().
class SocialShareTest : public testing::PhoneFixture {
  protected:
    // Builds a new object each time, so a flag seen after a relaunch cannot come from the earlier
    // object's fields.
    std::shared_ptr<SocialShare> start() {
        social = std::make_shared<SocialShare>();
        social->Init();
        return social;
    }
    // Call this only while logged out, because loginFacebook() logs out when a session is open.
    // finishLogin() supplies the network's answer and deliverEvents() lets it reach the object.
    void logIn() {
        social->loginFacebook();
        phone->social->finishLogin(Login::LoggedIn);
        deliverEvents();
    }
    // Counts over the current log only. A relaunch starts a new one, so earlier posts no longer
    // count.
    std::size_t posts() const {
        return std::ranges::count_if(calls(),
                                     [](const std::string& call) { return call.starts_with(kPostPrefix); });
    }
    // With exceptions off, a missing or malformed file gives a discarded value, and the comparison
    // fails instead of throwing.
    nlohmann::json onDisk() const {
        std::ifstream in(folder / "fbstate.json");
        return nlohmann::json::parse(in, nullptr, false);
    }

    std::shared_ptr<SocialShare> social;
};

TEST_F(SocialShareTest, TheFirstLoginPostsTheStoryOnceForGood) {
    start();
    EXPECT_EQ(social->LoginStatus(), "LOGIN");
    logIn();
    EXPECT_EQ(social->LoginStatus(), "LOGOUT");
    // Fatal, because the search result below is dereferenced and would be the end iterator if
    // there were no post.
    ASSERT_EQ(posts(), 1u);
    const auto post =
        std::ranges::find_if(calls(), [](const std::string& c) { return c.starts_with(kPostPrefix); });
    const nlohmann::json story = nlohmann::json::parse(post->substr(std::string(kPostPrefix).size()));
    EXPECT_EQ(story["name"], "Velmorra");
    EXPECT_EQ(story["caption"], "Play much loved game Velmorra, get right away on your android now!");
    EXPECT_EQ(story["link"], "https://store.example.com/store/apps/details?id=com.quorbeck.velmorra");
    EXPECT_EQ(story["picture"], "https://maker.example.com/gameicons/Velmorra.png");
    EXPECT_EQ(story["actions"][0]["name"], "Start Android");
    EXPECT_EQ(story["actions"][0]["link"],
              "https://store.example.com/store/apps/developer?id=quorbeck&hl=en");

    // Logs out this time, with no finishLogin() needed, and the label returns to LOGIN.
    social->loginFacebook();
    deliverEvents();
    EXPECT_EQ(social->LoginStatus(), "LOGIN");
    logIn();
    relaunch();
    start();
    logIn();
    EXPECT_EQ(posts(), 0u) << "nor in a later run";
    EXPECT_TRUE(social->GameShared());
}

TEST_F(SocialShareTest, TheOfferAnswersTrueOnceAcrossRuns) {
    start();
    EXPECT_FALSE(social->FB_login_offer()) << "not shared yet";
    logIn();
    // True needs GameShared set and FB_offer clear. Answering sets FB_offer, so the next call is
    // already false.
    EXPECT_TRUE(social->FB_login_offer());
    EXPECT_FALSE(social->FB_login_offer());
    relaunch();
    start();
    EXPECT_FALSE(social->FB_login_offer());
    end();
    EXPECT_EQ(onDisk(), (nlohmann::json{{"GameShared", true}, {"FB_offer", true}}));
}

TEST_F(SocialShareTest, AnUnsuccessfulLoginLeavesTheButtonAtLoginAndOneLoginAtATime) {
    start();
    for (Login outcome : {Login::Cancelled, Login::Failed}) {
        social->loginFacebook();
        // This click comes while the first login is pending and must start nothing. Four clicks
        // over two rounds leave two logins in the log, so an unsuccessful outcome also frees the
        // button for the next try.
        social->loginFacebook();
        phone->social->finishLogin(outcome);
        deliverEvents();
        EXPECT_EQ(social->LoginStatus(), "LOGIN");
    }
    EXPECT_EQ(std::ranges::count(calls(), "social.login user_likes,user_photos"), 2);
    EXPECT_EQ(posts(), 0u);
}

TEST_F(SocialShareTest, SharingWhileLoggedOutAsksToShareAgainAndOpensTheDialogAnyway) {
    start();
    clearCalls();
    social->postFeedFacebook("I just flew 17000 kft. in Brumwel's Velmorra game. My new best record!",
                             " Anyone beat my record? ");
    // Fatal, since the checks below index the three entries.
    ASSERT_EQ(calls().size(), 3u);
    EXPECT_EQ(calls()[0], "social.login user_likes,user_photos");
    EXPECT_EQ(calls()[1], "alert.show Facebook [Ok]");
    const nlohmann::json dialog =
        nlohmann::json::parse(calls()[2].substr(std::string("social.feed ").size()));
    EXPECT_EQ(dialog["caption"], "I just flew 17000 kft. in Brumwel's Velmorra game. My new best record!");
    EXPECT_EQ(dialog["description"], " Anyone beat my record? ");
    EXPECT_EQ(dialog["message"], "");
    EXPECT_EQ(dialog["name"], "Velmorra");

    // Answers the login that the share itself started, so loginFacebook() is not called here.
    phone->social->finishLogin(Login::LoggedIn);
    deliverEvents();
    clearCalls();
    social->postFeedFacebook("c", "d");
    EXPECT_EQ(calls().size(), 1u) << "logged in: the dialog alone";
}

TEST_F(SocialShareTest, WithoutTheNetworkOnlyTheStoredFlagsWork) {
    std::ofstream(folder / "fbstate.json") << R"({"GameShared": true, "FB_offer": false})";
    relaunch();
    // Replaced before start(), so that Init() also runs without the network.
    platform::Device::current().social = std::make_shared<platform::NullSocialService>();
    start();
    social->loginFacebook();
    social->postFeedFacebook("c", "d");
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(social->FB_login_offer());
}

TEST_F(SocialShareTest, ADamagedRecordCountsAsAFirstRun) {
    // Valid JSON with the wrong types. Neither "yes" nor 1 is converted to true: both flags fall
    // back to false and are written back as booleans.
    std::ofstream(folder / "fbstate.json") << R"({"GameShared": "yes", "FB_offer": 1})";
    relaunch();
    start();
    EXPECT_FALSE(social->GameShared());
    end();
    EXPECT_EQ(onDisk(), (nlohmann::json{{"GameShared", false}, {"FB_offer", false}}));
}

}  // namespace
}  // namespace velmorra
