// Damaged saves under the whole game: each launch reaches the main menu, the shop and a flight through
// real taps, with a sound balance and sound statistics all the way. CI plays a stretch of the thousand;
// VELMORRA_DAMAGED_FIRST and VELMORRA_DAMAGED_SAVES choose another.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "GameApplication.h"
#include "SaveDamage.h"
#include "host/headless/HeadlessHost.h"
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

}  // namespace
}  // namespace velmorra
