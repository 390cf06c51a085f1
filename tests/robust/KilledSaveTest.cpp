// The game's save killed at random moments, two hundred times over: the record on the disk is always
// one whole save, never older than the last one seen, and the next launch reads it without recovery.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "platform/core/Run.h"
#include "platform/device/Device.h"
#include "platform/device/FileRecordBackend.h"
#include "platform/device/TempFolder.h"
#include "support/data/UserData.h"

namespace velmorra {
namespace {

constexpr int kKills = 200;
constexpr std::uint64_t kSeed = 20261229;
/// Time the saver is given after its first save before the kill, in microseconds: a few saves more.
constexpr int kLongestLifeMicroseconds = 4000;
constexpr std::size_t kShortestPadding = 500;
constexpr int kPaddingSpread = 5000;

/// The padding saved with count `n`: its length tells a whole save from a mix of two.
std::string paddingFor(int n) {
    return std::string(kShortestPadding + static_cast<std::size_t>(n % kPaddingSpread), 'x');
}

/// Opens the store on the folder as the game does.
void openStore(platform::Run& run, const TempFolder& folder) {
    auto& device = run.install(std::make_shared<platform::Device>());
    device.records =
        std::make_shared<platform::RecordStore>(std::make_shared<platform::FileRecordBackend>(folder.path()));
    UserData::instance().loadLocal("dravelk2");
}

/// The child: saves one count after another, from where the record stands, until it is killed. After
/// its first save it says so down `ready`, so that every kill falls among saves.
[[noreturn]] void saveUntilKilled(const TempFolder& folder, int ready) {
    platform::Run run;
    openStore(run, folder);
    UserData& store = UserData::instance();
    for (int n = store.getData("n", 0).toInt() + 1;; ++n) {
        store.setData("n", n);
        store.setData("pad", paddingFor(n));
        store.save();
        if (ready >= 0) {
            const char saved = 1;
            [[maybe_unused]] const ssize_t told = write(ready, &saved, 1);
            close(ready);
            ready = -1;
        }
    }
}

/// The count of the whole save the file holds; -1 when there is no file. Fails the test on a broken one.
int countIn(const TempFolder& folder, const std::string& name) {
    if (!folder.has(name)) {
        return -1;
    }
    const nlohmann::json record = nlohmann::json::parse(folder.read(name), nullptr, false);
    EXPECT_TRUE(record.is_object() && record.contains("dictionary")) << name << " is not a whole record";
    if (!record.is_object() || !record.contains("dictionary")) {
        return -1;
    }
    const nlohmann::json& dictionary = record["dictionary"];
    const int n = dictionary.value("n", -1);
    EXPECT_EQ(dictionary.value("pad", std::string()), paddingFor(n)) << name << " mixes two saves";
    return n;
}

bool anySetAside(const TempFolder& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().filename().string().find(".broken-") != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(KilledSaveTest, AKillAtAnyMomentOfSavingLeavesOneWholeSave) {
    TempFolder folder;
    std::mt19937_64 random(kSeed);
    int lastSeen = -1;
    int caughtWriting = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            close(pipeEnds[0]);
            saveUntilKilled(folder, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        char saved = 0;
        ASSERT_EQ(read(pipeEnds[0], &saved, 1), 1) << "the saver died before its first save";
        close(pipeEnds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % kLongestLifeMicroseconds));
        ASSERT_EQ(::kill(saver, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself";

        caughtWriting += folder.has("dravelk2.json.tmp") || folder.has("dravelk2.json.bak.tmp") ? 1 : 0;
        const int n = countIn(folder, "dravelk2.json");
        EXPECT_GT(n, lastSeen) << "each saver saved at least once, over the last one's count";
        lastSeen = std::max(lastSeen, n);
        countIn(folder, "dravelk2.json.bak");
        platform::Run run;
        openStore(run, folder);
        EXPECT_EQ(UserData::instance().getData("n").toInt(), n);
        ASSERT_FALSE(anySetAside(folder)) << "a launch had to recover the record";
    }
    // How many kills fell between writing a file and renaming it into place: the moment that matters.
    RecordProperty("killedMidWrite", caughtWriting);
    RecordProperty("savesDone", lastSeen);
}

}  // namespace
}  // namespace velmorra
