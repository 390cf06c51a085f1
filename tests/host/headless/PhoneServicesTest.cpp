// The phone's outside networks on the headless host: installed for "ARM" only, and their events sent
// by the play command `deliver`, heard at the next frame.

#include "host/headless/PhoneServices.h"

#include <gtest/gtest.h>

#include "host/DemoApplication.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/PlaySession.h"
#include "platform/device/Device.h"

namespace host {
namespace {

// The new host's device becomes the one that Device::current() returns, so a test makes its host
// before asking for the device. The check is an EXPECT because gtest's ASSERT macros work only in
// functions that return void.
std::unique_ptr<HeadlessHost> makeHost(const std::string& arch) {
    HeadlessOptions options;
    options.assets = VELMORRA_ASSET_DIR;
    options.arch = arch;
    auto made = std::make_unique<HeadlessHost>(options);
    EXPECT_EQ(made->error(), "");
    made->start(std::make_unique<testing::DemoApplication>());
    return made;
}

TEST(PhoneServicesTest, APhoneDeliversEachEventAtTheNextFrame) {
    auto phone = makeHost("ARM");
    ASSERT_NE(phone->phone(), nullptr);
    platform::Device& device = platform::Device::current();
    EXPECT_TRUE(device.games->supported());

    auto owner = std::make_shared<int>(0);
    std::vector<std::string> heard;
    // These events carry no arguments, so their listener lists share one type and a single loop
    // can test them.
    const std::pair<const char*, platform::Listeners<>*> events[] = {
        {"ads.interstitial", &device.bannerAds->interstitialReceived},
        {"ads.banner", &device.bannerAds->bannerReceived},
        {"interstitials.ad", &device.interstitialAds->received},
        {"games.signIn", &device.games->signInSucceeded},
        {"games.signInFailed", &device.games->signInFailed},
        {"social.login", &device.social->loggedIn},
        {"social.loginCancelled", &device.social->loginCancelled},
        {"social.loginFailed", &device.social->loginFailed},
    };
    PlaySession session(*phone);
    for (const auto& [name, listeners] : events) {
        // The callback keeps its own copy of the name, so what it records does not depend on the
        // loop variables.
        listeners->add(owner, name, [&heard, event = std::string(name)] { heard.push_back(event); });
        EXPECT_EQ(session.runLine(std::string("deliver ") + name), "ok");
        // Earlier rounds have left their names in the list, so the check looks at the last entry
        // instead of asking for an empty list. Names differ between rounds, so finding this one
        // here would mean the event came before its frame.
        EXPECT_TRUE(heard.empty() || heard.back() != name) << name << " came before the frame";
        EXPECT_EQ(session.runLine("frames 1"), "ok");
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), name);
    }
    EXPECT_EQ(session.runLine("deliver games.leaderboard"), "error: no such event: games.leaderboard");
}

TEST(PhoneServicesTest, ADesktopHasNone) {
    auto desktop = makeHost("x86_64");
    EXPECT_EQ(desktop->phone(), nullptr);
    // The ad service is still there to be asked on a desktop, but it reports that it is not
    // supported. Only phone() itself is null.
    EXPECT_FALSE(platform::Device::current().bannerAds->supported());
    PlaySession session(*desktop);
    EXPECT_EQ(session.runLine("deliver games.signIn"),
              "error: only a phone (--arch ARM) has outside services");
}

}  // namespace
}  // namespace host
