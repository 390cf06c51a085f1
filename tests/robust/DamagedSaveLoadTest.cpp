// A thousand damaged saves through the real record store, save store and profile: each one loads, the
// profile it gives is sound and saves, and the record written then loads back unchanged.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "SaveDamage.h"
#include "engineItems/Conctructor.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "platform/core/Run.h"
#include "platform/device/Device.h"
#include "platform/device/FileRecordBackend.h"
#include "platform/device/TempFolder.h"
#include "support/data/UserData.h"
#include "upg_ach_game/BaseSounds.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {
namespace {

constexpr int kSaves = 1000;
constexpr const char* kBalanceKey = "st_upgrRes";

std::string seasonedSave() {
    std::ifstream in(std::string(VELMORRA_SOURCE_DIR) + "/tests/robust/saves/seasoned-player.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// One launch on the folder, as far as the profile goes: the store opened and the profile loaded.
struct Launch {
    explicit Launch(const TempFolder& folder) {
        auto& device = run.install(std::make_shared<platform::Device>());
        device.records = std::make_shared<platform::RecordStore>(
            std::make_shared<platform::FileRecordBackend>(folder.path()));
        Zylo::setFactories(std::make_shared<Conctructor>(), std::make_shared<BaseSounds>());
        UserData::instance().loadLocal("dravelk2");
        RocketInfo::info();
    }
    platform::Run run;
};

int setAsideFiles(const TempFolder& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        count += entry.path().filename().string().find(".broken-") != std::string::npos ? 1 : 0;
    }
    return count;
}

/// "" when every value the store holds has a type the game writes and, for a number, is finite; else the
/// first that is not.
std::string unsoundValue(const UserData::Dictionary& dictionary) {
    for (const auto& [key, value] : dictionary) {
        if (value.isNone() || (value.type() == Value::Type::Real && !std::isfinite(value.toNumber()))) {
            return key + " = " + value.toText();
        }
    }
    return {};
}

TEST(DamagedSaveLoadTest, EveryDamagedSaveLoadsIntoASoundProfileThatSavesAndLoadsBack) {
    const std::string good = seasonedSave();
    ASSERT_FALSE(good.empty());
    for (int seed = 0; seed < kSaves; ++seed) {
        const DamagedSave damaged = damageSave(good, static_cast<std::uint64_t>(seed));
        SCOPED_TRACE("save " + std::to_string(seed) + ": " + damaged.how);
        TempFolder folder;
        folder.write("dravelk2.json", damaged.text);
        UserData::Dictionary saved;
        {
            Launch first(folder);
            ASSERT_EQ(unsoundValue(UserData::instance().dictionary()), "");
            const double balance = RocketInfo::statistic().upgradeResuorse->getValue();
            ASSERT_TRUE(std::isfinite(balance) && balance >= 0.0) << "the balance is " << balance;
            RocketInfo::info().save();
            saved = UserData::instance().dictionary();
            ASSERT_EQ(unsoundValue(saved), "");
        }
        const int setAside = setAsideFiles(folder);
        Launch second(folder);
        EXPECT_EQ(setAsideFiles(folder), setAside) << "the record the game wrote reads back";
        EXPECT_EQ(UserData::instance().dictionary(), saved);
    }
}

// The harms that once broke the game, each pinned by hand.
TEST(DamagedSaveLoadTest, HarmsThatOnceBrokeTheGameAreMetByTheirOwnRemedy) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    struct Case {
        std::string record;
        std::string key;
        Value expected;
    };
    const Case cases[] = {
        // The JSON writer recursed once a level and ran out of stack: the record is set aside.
        {R"({"dictionary": {"st_upgrRes": 5.0}, "extra": )" + deep + "}", kBalanceKey, Value(0.0)},
        // A balance edited below zero starts from nothing.
        {R"({"dictionary": {"st_upgrRes": -50.0}})", kBalanceKey, Value(0.0)},
        // A volume that is no number was kept as NaN; it reads as the default.
        {R"({"dictionary": {"sfx_vol": "NaN", "music_vol": 7}})", "sfx_vol", Value(1.0)},
        {R"({"dictionary": {"sfx_vol": "NaN", "music_vol": 7}})", "music_vol", Value(1.0)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.record.substr(0, 80));
        TempFolder folder;
        folder.write("dravelk2.json", each.record);
        Launch launch(folder);
        RocketInfo::info().save();
        EXPECT_EQ(UserData::instance().dictionary().at(each.key), each.expected);
    }
}

}  // namespace
}  // namespace velmorra
