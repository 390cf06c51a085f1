// Damaged saves under the whole game: each launch reaches the main menu, the shop and a flight through
// real taps, with a sound balance and sound statistics all the way. CI plays a stretch of the thousand;
// VELMORRA_DAMAGED_FIRST and VELMORRA_DAMAGED_SAVES choose another. Then the rating prompt's own record
// edited to the ends of its ranges, on a phone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "GameApplication.h"
#include "SaveDamage.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/ManualCalendar.h"
#include "host/headless/StateChecks.h"
#include "platform/device/TempFolder.h"

namespace velmorra {
namespace {

using Json = host::HeadlessHost::Json;

constexpr int kSavesInCi = 40;
constexpr int kIntroFrames = 3000;
constexpr int kFramesToLaunch = 3000;
constexpr int kFramesFlown = 60;
constexpr int kFramesToShop = 300;

int setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::atoi(text) : fallback;
}

std::string seasonedSave() {
    std::ifstream in(std::string(VELMORRA_SOURCE_DIR) + "/tests/robust/saves/seasoned-player.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool on(const Json& state, const char* screen) {
    return state.value("screen", Json()) == screen;
}

bool flying(const Json& state) {
    const Json rocket = state.value("rocket", Json());
    return rocket.is_object() && rocket.value("started", false);
}

/// Runs frames until `reached` holds; "" or why the state went unsound or never got there.
std::string runUntil(host::HeadlessHost& game, const std::function<bool(const Json&)>& reached, int limit,
                     const std::string& goal, const std::function<void(const Json&)>& act = nullptr) {
    for (int frame = 0; frame <= limit; ++frame) {
        const Json state = game.state();
        if (std::string why = host::unsoundPartOf(state); !why.empty()) {
            return why + " on the way to " + goal;
        }
        if (reached(state)) {
            return {};
        }
        if (act) {
            act(state);
        }
        game.runFrames(1);
    }
    return goal + " not reached in " + std::to_string(limit) + " frames";
}

/// The menu, the shop and a flight, as a player taps through them; "" or what stopped the way.
std::string playThrough(host::HeadlessHost& game) {
    const auto menu = [](const Json& state) { return on(state, "main_m_scr"); };
    if (std::string why = runUntil(game, menu, kIntroFrames, "the main menu"); !why.empty()) {
        return why;
    }
    game.tap("skip1");
    if (!game.tap("playBtn").empty() && !game.tap("newBtn").empty()) {
        return "the main menu offers neither play nor a new game";
    }
    bool shopSeen = false;
    const auto toLaunch = [&game, &shopSeen](const Json& state) {
        shopSeen = shopSeen || on(state, "upgr_scr");
        if (on(state, "upgr_scr")) {
            game.tap("gameBtn");
        } else if (!state.value("help", Json()).is_null()) {
            game.tap("demo");
        }
    };
    if (std::string why = runUntil(game, flying, kFramesToLaunch, "a flight", toLaunch); !why.empty()) {
        return why;
    }
    game.press("Bmove");
    game.runFrames(kFramesFlown);
    game.release("Bmove");
    if (shopSeen) {
        return {};
    }
    // A new game goes straight to its first flight: the way to the shop is through the pause window.
    if (std::string why = game.tap("pauseBtn"); !why.empty()) {
        return why;
    }
    if (std::string why = game.tap("pauseWnd.menuBtn"); !why.empty()) {
        return why;
    }
    const auto shop = [](const Json& state) { return on(state, "upgr_scr"); };
    return runUntil(game, shop, kFramesToShop, "the shop after the flight");
}

TEST(DamagedSaveCampaignTest, EveryDamagedSaveLeadsToTheMenuTheShopAndAFlight) {
    const std::string good = seasonedSave();
    ASSERT_FALSE(good.empty());
    const int first = setting("VELMORRA_DAMAGED_FIRST", 0);
    const int saves = setting("VELMORRA_DAMAGED_SAVES", kSavesInCi);
    for (int seed = first; seed < first + saves; ++seed) {
        const DamagedSave damaged = damageSave(good, static_cast<std::uint64_t>(seed));
        SCOPED_TRACE("save " + std::to_string(seed) + ": " + damaged.how);
        TempFolder folder;
        folder.write("dravelk2.json", damaged.text);
        host::HeadlessOptions options;
        options.saveDir = folder.path();
        options.assets = VELMORRA_ASSET_DIR;
        host::HeadlessHost game(options);
        ASSERT_EQ(game.error(), "");
        game.start(createApplication());
        EXPECT_EQ(playThrough(game), "");
    }
}

bool prompted(const Json& state) {
    for (const Json& call : state.value("services", Json::array())) {
        if (call.get<std::string>().starts_with("alert.show Rate Us!")) {
            return true;
        }
    }
    return false;
}

// Counts past every range and dates at the ends of time: a phone starts, counts this launch on without
// overflowing, writes back what it counted and prompts as the count and the days say.
TEST(DamagedSaveCampaignTest, RatingRecordAtTheEndsOfItsRangesCountsOnWithoutOverflow) {
    constexpr std::int64_t kMostLaunches = 2147483647;
    constexpr std::int64_t kToday = 1767268800000;  // the headless calendar's 2026-01-01 12:00 UTC
    struct Case {
        const char* launchCount;
        const char* date;
        std::int64_t countAfter;
        bool prompts;
    };
    const Case cases[] = {
        {"2147483647", "1767268800000", kMostLaunches, true},
        {"18446744073709551615", "1767268800000", kMostLaunches, true},
        {"-2147483648", "1767268800000", 1, false},
        // A first launch long ago prompts; one after today never does.
        {"2", "-9223372036854775808", 3, true},
        {"2", "9223372036854775807", 3, false},
    };
    for (const Case& each : cases) {
        const std::string record = std::string(R"({"GameRated": false, "Firstime": false, "launchCount": )") +
                                   each.launchCount + R"(, "date": )" + each.date + "}";
        SCOPED_TRACE(record);
        TempFolder folder;
        folder.write("RateGame.json", record);
        host::HeadlessOptions options;
        options.saveDir = folder.path();
        options.assets = VELMORRA_ASSET_DIR;
        options.arch = "ARM";
        {
            host::HeadlessHost game(options);
            ASSERT_EQ(game.error(), "");
            ASSERT_EQ(game.calendar().now(), kToday);
            game.start(createApplication());
            const auto menu = [](const Json& state) { return on(state, "main_m_scr"); };
            ASSERT_EQ(runUntil(game, menu, kIntroFrames, "the main menu"), "");
            EXPECT_EQ(prompted(game.state()), each.prompts);
            game.quit();
        }
        const nlohmann::json after = nlohmann::json::parse(folder.read("RateGame.json"), nullptr, false);
        EXPECT_EQ(after.value("launchCount", std::int64_t{-1}), each.countAfter);
    }
}

}  // namespace
}  // namespace velmorra
