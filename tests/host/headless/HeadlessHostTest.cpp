/*
 * Runs the headless host with the demo application and checks its touch input, state report,
 * alerts, play commands and set-up errors. Calls such as tap() and press() return an empty string
 * on success and a message otherwise, so the tests compare text instead of catching exceptions.
 * Time passes only in whole frames, and a PlaySession drives the same host through text commands.
 * The set-up tests at the end build their own hosts, because they vary the options that the
 * fixture keeps fixed.
 */
#include "host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "UniqueTestFolder.h"
#include "host/DemoApplication.h"
#include "host/headless/PlaySession.h"
#include "host/headless/RecordingAlerts.h"
#include "platform/app/ServiceLog.h"
#include "platform/app/StateRegistry.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

namespace host {
namespace {

class HeadlessHostTest : public ::testing::Test {
  protected:
    // A failed ASSERT here makes the test body be skipped, so a test never runs on a host that
    // could not be set up.
    void SetUp() override {
        HeadlessOptions options;
        options.assets = VELMORRA_ASSET_DIR;
        _host = std::make_unique<HeadlessHost>(options);
        ASSERT_EQ(_host->error(), "");
        auto app = std::make_unique<testing::DemoApplication>();
        // Taken before the move: the host owns the application from then on, and this pointer is
        // good only while the host lives.
        _app = app.get();
        _host->start(std::move(app));
    }

    std::unique_ptr<HeadlessHost> _host;
    testing::DemoApplication* _app = nullptr;
};

TEST_F(HeadlessHostTest, TapsReachObjectsByPathThroughHitTesting) {
    EXPECT_EQ(_host->tap("demo.mover.box"), "");
    EXPECT_EQ(_app->clicks, 1);
    // A tap takes one frame of its own, which matters to tests that count frames.
    EXPECT_EQ(_host->frameCount(), 1);
    // The text field is a target of its own, inside the clip: the click bubbles up to it.
    EXPECT_EQ(_host->tap("label"), "");
    EXPECT_EQ(_app->clicks, 2);

    // Each refusal below has a different cause, and the click count checked at the end must still
    // be 2, so a refused tap sends no click.
    EXPECT_NE(_host->tap("nothing").find("not on the display"), std::string::npos);
    _app->clip()->getChildByName("label")->setVisible(false);
    EXPECT_NE(_host->tap("demo.label").find("invisible"), std::string::npos);
    _app->clip()->setX(-1000);
    EXPECT_NE(_host->tap("demo.mover").find("off the screen"), std::string::npos);
    // Back in its old place, so the next refusal can only come from the box laid on top.
    _app->clip()->setX(100);

    // A box laid over the whole clip takes the finger.
    _host->stage().addChild(testing::makeBox())->setScale(8);
    // Scaled by 8, the cover spans 0 to 800 both ways, which includes the demo clip placed at
    // (100, 200).
    EXPECT_NE(_host->tap("demo.mover.box").find("covered"), std::string::npos);
    EXPECT_EQ(_app->clicks, 2);
}

TEST_F(HeadlessHostTest, HeldFingersLiftByPathAndTapsAtPointsHitWhatIsThere) {
    EXPECT_EQ(_host->press("demo.mover.box"), "");
    // The path is already held, so a second press is refused; likewise the second release further
    // down has nothing left to lift.
    EXPECT_NE(_host->press("demo.mover.box"), "");
    // The box moves with its tween during these frames, yet the finger is still lifted by the same
    // path and the press counts as one click.
    _host->runFrames(3);
    EXPECT_EQ(_host->release("demo.mover.box"), "");
    EXPECT_EQ(_app->clicks, 1);
    EXPECT_NE(_host->release("demo.mover.box"), "");

    _host->tapAt(10, 10);  // nothing there
    EXPECT_EQ(_app->clicks, 1);
    // The box has moved on with its tween; its left edge is now right of 100 + 0.
    _host->tapAt(150, 250);
    // The point is 50 px into the clip both ways, so it meets the box as long as the tween has
    // moved it by no more than 50 px.
    EXPECT_EQ(_app->clicks, 2);
}

TEST_F(HeadlessHostTest, StateShowsFrameGameFieldsSoundsAndServicesInThatOrder) {
    platform::Run::current().single<platform::StateRegistry>().provide("screen", [] { return "main_m_scr"; });
    platform::Device::current().alerts->show("Exit?", "Leave the game?", {"Yes", "No"});
    _host->runFrames(2);
    const HeadlessHost::Json state = _host->state();
    // Comparing the dumped text tests the order of the keys as well as their values; sorted by
    // name, services would come before sounds.
    EXPECT_EQ(state.dump(),
              R"({"frame":2,"screen":"main_m_scr","sounds":[],"services":["alert.show Exit? [Yes] [No]"]})");
}

TEST_F(HeadlessHostTest, AlertAnswersArriveAtTheNextFrame) {
    auto owner = std::make_shared<int>(0);
    // Starts at a value that is no button index, so an answer that comes too early would show.
    int answered = -2;
    auto alert = platform::Device::current().alerts->show("Exit?", "", {"Yes", "No"});
    alert->answered.add(owner, &answered, [&](int button) { answered = button; });
    PlaySession session(*_host);
    // Buttons count from 0, so 1 is "No". The command only queues the answer; the listener hears
    // it when a frame runs, and after that no alert is left to answer.
    EXPECT_EQ(session.runLine("answer 1"), "ok");
    EXPECT_EQ(answered, -2);
    EXPECT_EQ(session.runLine("frames 1"), "ok");
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(session.runLine("answer 0"), "error: no alert is showing");
}

TEST_F(HeadlessHostTest, PlaySessionAnswersEveryCommandInOneLine) {
    PlaySession session(*_host);
    EXPECT_EQ(session.runLine("# comment"), "");
    EXPECT_EQ(session.runLine("frames 4"), "ok");
    EXPECT_EQ(session.runLine("expect frame == 4"), "ok");
    EXPECT_EQ(session.runLine("expect frame > 4"), "error: frame is 4");
    // From frame 4, six frames reach exactly 10, so the condition is met on the last frame
    // allowed.
    EXPECT_EQ(session.runLine("until frame >= 10 6"), "ok");
    EXPECT_EQ(session.runLine("expect frame == 10"), "ok");
    // A condition that never holds still uses up its frames: 10 + 3 = 13. The tap below adds one
    // more, and the commands after it add none, hence frame 14 at the end.
    EXPECT_EQ(session.runLine("until frame == 0 3"), "error: frame is 13 after 3 frames");
    EXPECT_EQ(session.runLine("tap demo"), "ok");
    EXPECT_EQ(session.runLine("challenge c1"), "error: this game has no challenges to select");
    EXPECT_EQ(session.runLine("bogus"), "error: unknown command bogus");
    const std::string symbols = session.runLine("symbols");
    EXPECT_EQ(symbols.front(), '[');
    // Position 0 means the answer begins with this text; the rest of the state is left open.
    EXPECT_EQ(session.runLine("state").find(R"({"frame":14)"), 0U);
}

TEST(HeadlessHostSetUpTest, RefusesWhatItCannotRunOnInOneLine) {
    const std::filesystem::path folder = velmorra::uniqueTestFolder("velmorra-setup");
    const std::filesystem::path file = folder / "a-file";
    std::ofstream(file) << "not a folder";
    struct Case {
        std::filesystem::path assets;
        std::filesystem::path saveDir;
        std::string arch;
        // Text that the error has to contain, so that the message points at the setting that was
        // refused.
        std::string named;
    };
    // The save folder is tried both as a plain file and as a path below that file, where no folder
    // can be made. Architecture names are case-sensitive: "arm" is refused although "ARM" is a
    // phone.
    const Case cases[] = {
        {"/nonexistent/assets", {}, "x86_64", "/nonexistent/assets"},
        {VELMORRA_ASSET_DIR, file, "x86_64", file.string() + " as the save folder"},
        {VELMORRA_ASSET_DIR, file / "below", "x86_64", (file / "below").string()},
        {VELMORRA_ASSET_DIR, {}, "Z80", "unknown processor architecture Z80"},
        {VELMORRA_ASSET_DIR, {}, "arm", "unknown processor architecture arm"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.named);
        HeadlessOptions options;
        options.assets = each.assets;
        options.saveDir = each.saveDir;
        options.arch = each.arch;
        const HeadlessHost host(options);
        EXPECT_NE(host.error().find(each.named), std::string::npos) << host.error();
        EXPECT_EQ(host.error().find('\n'), std::string::npos);
    }
    std::string kept;
    // The refused save folder was a real file, so its content must have survived the attempts.
    std::getline(std::ifstream(file), kept);
    EXPECT_EQ(kept, "not a folder");
    std::filesystem::remove_all(folder);
}

TEST(HeadlessHostSetUpTest, ArmIsAPhoneAndAnEmptySaveFolderIsFreshAndRemoved) {
    HeadlessOptions options;
    options.assets = VELMORRA_ASSET_DIR;
    options.arch = "ARM";
    std::filesystem::path folder;
    {
        // Lives in its own block so that its destructor runs before the last check, which expects
        // the run to have ended with it.
        HeadlessHost host(options);
        ASSERT_EQ(host.error(), "");
        EXPECT_EQ(platform::Device::current().info.cpuArchitecture, "ARM");
        EXPECT_TRUE(platform::Device::current().browser->openLink("market://details?id=x"));
        EXPECT_EQ(platform::Run::current().single<platform::ServiceLog>().calls(),
                  std::vector<std::string>{"link.open market://details?id=x"});
    }
    EXPECT_FALSE(platform::Run::exists());
}

}  // namespace
}  // namespace host
