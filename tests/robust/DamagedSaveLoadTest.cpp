// A thousand damaged saves through the real record store, save store and profile: each one loads, the
// profile it gives is sound and saves, and the record written then loads back unchanged. Then save
// folders left hostile: the backup comes back whenever the record is gone or unusable, and nothing
// outside the folder is ever written.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include <sys/stat.h>

#include <functional>

#include "SaveDamage.h"
#include "engineItems/Conctructor.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "platform/core/Run.h"
#include "platform/device/CrashingFileSystem.h"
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
    explicit Launch(const TempFolder& folder, std::shared_ptr<platform::FileSystem> files = nullptr) {
        auto& device = run.install(std::make_shared<platform::Device>());
        device.records = std::make_shared<platform::RecordStore>(
            std::make_shared<platform::FileRecordBackend>(folder.path(), std::move(files)));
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

double balance() {
    return UserData::instance().getData(kBalanceKey, 0.0).toNumber();
}

void link(const std::string& target, const std::string& at) {
    std::filesystem::create_symlink(target, at);
}

// Whatever a careless or hostile user leaves in the save folder, a launch uses the backup whenever the
// record is gone or unusable and a good backup is there, says so in one line, sets the record aside
// (a link itself, never what it names), writes nothing outside the folder, and its save reads back.
TEST(DamagedSaveLoadTest, HostileFoldersGiveTheBackupAndNothingOutsideIsWritten) {
    const std::string good = seasonedSave();
    constexpr double kSeasonedBalance = 156.0;
    constexpr std::size_t kHugeRecordBytes = std::size_t{17} * 1024 * 1024;
    using Make = std::function<void(const TempFolder& saves, const std::string& victim)>;
    struct Case {
        const char* what;
        Make make;
        /// Part of the one line the launch says; "" when it says nothing.
        const char* says;
        bool fromBackup;
    };
    const auto withBackup = [&good](const TempFolder& saves) { saves.write("dravelk2.json.bak", good); };
    const Case cases[] = {
        {"the record gone, its backup good",
         [&](const TempFolder& saves, const std::string&) { withBackup(saves); },
         "is missing; using the previous good record", true},
        {"the record broken and the player gone before a save, launched again",
         [&](const TempFolder& saves, const std::string&) {
             withBackup(saves);
             saves.write("dravelk2.json", good.substr(0, good.size() / 2));
             testing::internal::CaptureStderr();
             { const Launch quitBeforeSaving(saves); }
             testing::internal::GetCapturedStderr();
         },
         "is missing; using the previous good record", true},
        {"the same on a full disk",
         [&](const TempFolder& saves, const std::string&) {
             withBackup(saves);
             saves.write("dravelk2.json", good.substr(0, good.size() / 2));
             auto full = std::make_shared<CrashingFileSystem>();
             full->writeFailure = "No space left on device";
             testing::internal::CaptureStderr();
             {
                 const Launch onAFullDisk(saves, full);
                 RocketInfo::info().save();
             }
             testing::internal::GetCapturedStderr();
         },
         "is missing; using the previous good record", true},
        {"the record a link to an endless device",
         [&](const TempFolder& saves, const std::string&) {
             withBackup(saves);
             link("/dev/zero", saves.file("dravelk2.json"));
         },
         "not a regular file", true},
        {"the record a link to random bytes",
         [&](const TempFolder& saves, const std::string&) {
             withBackup(saves);
             link("/dev/urandom", saves.file("dravelk2.json"));
         },
         "not a regular file", true},
        {"the record a pipe nobody writes to",
         [&](const TempFolder& saves, const std::string&) {
             withBackup(saves);
             ASSERT_EQ(::mkfifo(saves.file("dravelk2.json").c_str(), 0600), 0);
         },
         "not a regular file", true},
        {"the record a folder",
         [&](const TempFolder& saves, const std::string&) {
             withBackup(saves);
             std::filesystem::create_directory(saves.file("dravelk2.json"));
         },
         "a folder", true},
        {"the record far larger than any save, no backup",
         [&](const TempFolder& saves, const std::string&) {
             nlohmann::json padded = nlohmann::json::parse(good);
             padded["padding"] = std::string(kHugeRecordBytes, 'x');
             saves.write("dravelk2.json", padded.dump());
         },
         "larger than", false},
        {"the record a link to a save elsewhere",
         [&](const TempFolder& saves, const std::string& victim) {
             std::ofstream(victim) << good;
             link(victim, saves.file("dravelk2.json"));
         },
         "", true},
        {"a leftover temporary record that links elsewhere",
         [&](const TempFolder& saves, const std::string& victim) {
             saves.write("dravelk2.json", good);
             link(victim, saves.file("dravelk2.json.tmp"));
         },
         "", true},
        {"a leftover temporary backup that links elsewhere",
         [&](const TempFolder& saves, const std::string& victim) {
             saves.write("dravelk2.json", good);
             link(victim, saves.file("dravelk2.json.bak.tmp"));
         },
         "", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        TempFolder saves;
        const TempFolder outside;
        const std::string victim = outside.file("elsewhere.json");
        std::ofstream(victim) << "not the game's to write";
        each.make(saves, victim);
        const std::string victimHeld = outside.read("elsewhere.json");

        UserData::Dictionary saved;
        {
            testing::internal::CaptureStderr();
            Launch launch(saves);
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_DOUBLE_EQ(balance(), each.fromBackup ? kSeasonedBalance : 0.0);
            if (std::string(each.says).empty()) {
                EXPECT_EQ(said, "");
            } else {
                EXPECT_NE(said.find(each.says), std::string::npos) << said;
                EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
                EXPECT_EQ(said.rfind("velmorra: ", 0), 0U) << said;
            }
            UserData::instance().setData("hostile", Value(1));
            RocketInfo::info().save();
            saved = UserData::instance().dictionary();
        }
        EXPECT_EQ(outside.read("elsewhere.json"), victimHeld) << "a file outside the save folder was written";
        EXPECT_TRUE(
            std::filesystem::is_regular_file(std::filesystem::symlink_status(saves.file("dravelk2.json"))));
        testing::internal::CaptureStderr();
        const Launch next(saves);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the save reads back without recovery";
        EXPECT_EQ(UserData::instance().dictionary(), saved);
    }
}

}  // namespace
}  // namespace velmorra
