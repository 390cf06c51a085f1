/*
 * Checks the monkey, which plays random steps on a headless host, and unsoundPartOf(), which looks
 * for bad values in a state. Each play test builds a fresh DemoRun, gives a Monkey its host and a
 * seed, and reads the text that play() returns: empty for a clean run, otherwise the fault that
 * stopped it. The state checks need no host and run on hand-written JSON.
 */
#include "host/headless/Monkey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/DemoApplication.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/StateChecks.h"
#include "platform/app/StateRegistry.h"
#include "platform/display/Stage.h"

namespace host {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// The demo clip on a headless host, for the monkey to play with.
struct DemoRun {
    DemoRun() {
        HeadlessOptions options;
        options.assets = VELMORRA_ASSET_DIR;
        host = std::make_unique<HeadlessHost>(options);
        auto made = std::make_unique<testing::DemoApplication>();
        // Kept before the host takes ownership, so the tests can read the click count and reach
        // the clip.
        app = made.get();
        host->start(std::move(made));
    }
    std::unique_ptr<HeadlessHost> host;
    testing::DemoApplication* app = nullptr;
};

TEST(MonkeyTest, TheSameSeedPlaysTheSameStepsAndFindsWhatCanBeTouched) {
    constexpr std::int64_t kFrames = 3000;
    constexpr std::uint64_t kSeed = 99;
    Json reports[2];
    int clicks[2] = {};
    for (int run = 0; run < 2; ++run) {
        // Host and monkey are new in each round, so nothing but the seed can make the two rounds
        // agree.
        DemoRun demo;
        Monkey monkey(*demo.host, kSeed);
        ASSERT_EQ(monkey.play(kFrames), "");
        reports[run] = monkey.report();
        clicks[run] = demo.app->clicks;
    }
    // At least, not exactly: the play may end a little past the number asked for.
    EXPECT_GE(reports[0]["frames"].get<std::int64_t>(), kFrames);
    EXPECT_GT(clicks[0], 10) << "most taps go to what listens for them";
    EXPECT_EQ(reports[0], reports[1]);
    EXPECT_EQ(clicks[0], clicks[1]);
}

TEST(MonkeyTest, AnUnsoundBalanceStopsThePlayAndIsNamed) {
    DemoRun demo;
    int frames = 0;
    // The counter goes up with each reading of the field, not with each frame. The first 200
    // readings give 10, and the next one gives -5.
    platform::Run::current().single<platform::StateRegistry>().provide(
        "money", [&frames]() -> Json { return ++frames > 200 ? -5.0 : 10.0; });
    Monkey monkey(*demo.host, 1);
    const std::string fault = monkey.play(5000);
    EXPECT_NE(fault.find("money is -5"), std::string::npos) << fault;
    EXPECT_NE(fault.find("last steps"), std::string::npos) << fault;
}

TEST(MonkeyTest, AScreenWithNothingToTouchIsADeadEnd) {
    DemoRun demo;
    // The clip is the only thing on the stage, so hiding it leaves no target.
    demo.app->clip()->setVisible(false);
    Monkey monkey(*demo.host, 2);
    const std::string fault = monkey.play(20000);
    EXPECT_NE(fault.find("nothing to touch"), std::string::npos) << fault;
}

TEST(StateChecksTest, FlagsBalancesAndReadingsThatAreNotFiniteNumbers) {
    struct Case {
        Json state;
        std::string fault;  // "" for a sound state
    };
    // JSON has no NaN or infinity, so these print as null in the fault text, while a field that
    // really is null counts as sound. Zero is a sound balance, -0.5 is not, and a number written
    // as a string is a fault.
    const Case cases[] = {
        {{{"money", 0}, {"stats", {{"st_day", 3.0}}}, {"rocket", {{"started", true}, {"x", 2.5}}}}, ""},
        {{{"money", nullptr}, {"rocket", nullptr}}, ""},
        {{{"money", -0.5}}, "money is -0.5"},
        {{{"money", kNaN}}, "money is null"},
        {{{"money", "12"}}, "money is \"12\""},
        {{{"stats", {{"st_day", 1.0}, {"st_maxH", kInfinity}}}}, "stats.st_maxH is null"},
        {{{"totals", {{"power", "lots"}}}}, "totals.power is \"lots\""},
        {{{"rocket", {{"started", true}, {"vy", -kInfinity}}}}, "rocket.vy is null"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(unsoundPartOf(each.state), each.fault) << each.state.dump();
    }
}

}  // namespace
}  // namespace host
