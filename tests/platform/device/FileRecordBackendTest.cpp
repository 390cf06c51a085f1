/*
 * Checks the file backend for records by writing them into a temporary folder and reading them
 * back, mostly through a second backend built on the same folder so that what was checked came
 * from disk. Numbered records tell the saves apart, so a test can see which save a file holds. The
 * later tests damage the files, make writes fail, or cut a save off midway, first through a file
 * system that fails on demand and then by killing a child process. After each of these a load must
 * give a whole record or an empty object.
 */
#include "platform/device/FileRecordBackend.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/device/CrashingFileSystem.h"
#include "platform/device/TempFolder.h"

namespace {

using nlohmann::json;
using platform::FileRecordBackend;

// Both fields follow from the number, so a mix of two saves equals neither: version 3 has volume
// 1.5, version 2 has 1.0.
json version(int number) {
    return {{"dictionary", {{"version", number}, {"volume", 0.5 * number}}}};
}

/// Loads the record afresh, as the next launch would.
json reload(const TempFolder& folder, const std::string& name = "dravelk2") {
    // The backend is a temporary used for this one load, so nothing an earlier backend holds in
    // memory can answer for the file.
    return FileRecordBackend(folder.path()).load(name);
}

TEST(FileRecordBackend, ValuesKeepTheirTypeThroughTheFile) {
    TempFolder folder;
    // 1 and 2.0 are the risky pair: a writer that drops the fraction would turn the volume into an
    // integer on the next load.
    const json fields = {
        {"dictionary", {{"level", 1}, {"volume", 2.0}, {"newgame", false}, {"inst_head", "h1"}}}};
    ASSERT_TRUE(FileRecordBackend(folder.path()).store("dravelk2", fields));

    const std::string text = folder.read("dravelk2.json");
    // The searches fix the text form too: a space after the colon, and a fraction kept on a whole
    // double. The comma after the level holds because json sorts its keys, which puts "newgame"
    // and "volume" behind it.
    EXPECT_NE(text.find("\"volume\": 2.0"), std::string::npos) << text;
    EXPECT_NE(text.find("\"level\": 1,"), std::string::npos) << text;
    const json loaded = reload(folder);
    EXPECT_EQ(loaded, fields);
    // json compares an integer 2 and a float 2.0 as equal, so the equality above cannot catch a
    // changed number type; these two checks do.
    EXPECT_TRUE(loaded["dictionary"]["volume"].is_number_float());
    EXPECT_TRUE(loaded["dictionary"]["level"].is_number_integer());
}

TEST(FileRecordBackend, MissingFolderIsMadeAndMissingRecordIsEmpty) {
    TempFolder folder;
    // Neither "a" nor "b" exists yet, so the store has to make two levels of folder.
    FileRecordBackend backend(folder.file("a/b"));
    EXPECT_EQ(backend.load("dravelk2"), json::object());
    EXPECT_TRUE(backend.store("dravelk2", version(1)));
    // This looks in the outer folder, where nothing may have been written; the next line finds the
    // record in "a/b".
    EXPECT_EQ(reload(folder), json::object());
    EXPECT_EQ(FileRecordBackend(folder.file("a/b")).load("dravelk2"), version(1));
}

TEST(FileRecordBackend, EachSaveKeepsThePreviousRecordAsBackup) {
    TempFolder folder;
    FileRecordBackend backend(folder.path());
    backend.store("dravelk2", version(1));
    // The first save has no earlier record to keep, so no backup may appear.
    EXPECT_FALSE(folder.has("dravelk2.json.bak"));
    backend.store("dravelk2", version(2));
    backend.store("dravelk2", version(3));
    // Only the record just before the last is kept: after saves 1, 2 and 3 the backup holds 2, and
    // 1 is gone.
    EXPECT_EQ(json::parse(folder.read("dravelk2.json.bak")), version(2));
    EXPECT_EQ(reload(folder), version(3));
    EXPECT_FALSE(folder.has("dravelk2.json.tmp"));
}

TEST(FileRecordBackend, UnparsableRecordIsSetAsideAndNeverOverwritten) {
    struct Case {
        const char* what;
        std::string record;
        std::string backup;  // "" for none
        json expected;
        const char* says;
    };
    const std::string good = version(7).dump();
    // Cutting three characters from the text of version 7 takes the "5}}" off its end and leaves
    // it stopping at "3.", which does not parse. "[1, 2]" does parse, but it is no object and must
    // be treated the same way. Without a usable backup the load gives an empty object.
    const Case cases[] = {
        {"cut short, good backup", good.substr(0, good.size() - 3), good, version(7), "previous good record"},
        {"empty file, good backup", "", good, version(7), "previous good record"},
        {"not an object, good backup", "[1, 2]", good, version(7), "previous good record"},
        {"garbage, no backup", "\x01\x02 not json", "", json::object(), "starting afresh"},
        {"garbage, garbage backup", "{\"dictionary\": {", "{{", json::object(), "starting afresh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.write("dravelk2.json", c.record);
        // The first number is taken already, so the bad record has to go to "broken-2" and leave
        // this file as it is.
        folder.write("dravelk2.json.broken-1", "an earlier casualty");
        if (!c.backup.empty()) {
            folder.write("dravelk2.json.bak", c.backup);
        }

        FileRecordBackend backend(folder.path());
        // Opened just before the load and closed just after it, so that only the load's own
        // message is examined.
        testing::internal::CaptureStderr();
        const json loaded = backend.load("dravelk2");
        const std::string said = testing::internal::GetCapturedStderr();

        EXPECT_EQ(loaded, c.expected);
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        // The first newline must also be the last character, which means exactly one line. An
        // empty message would pass here, as both sides are then npos, but the check before it has
        // already failed.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
        EXPECT_EQ(folder.read("dravelk2.json.broken-1"), "an earlier casualty");
        EXPECT_EQ(folder.read("dravelk2.json.broken-2"), c.record);

        // Two saves, because the second also replaces the backup; neither may touch the record set
        // aside.
        ASSERT_TRUE(backend.store("dravelk2", version(8)));
        backend.store("dravelk2", version(9));
        EXPECT_EQ(folder.read("dravelk2.json.broken-2"), c.record);
        EXPECT_EQ(reload(folder), version(9));
    }
}

TEST(FileRecordBackend, FailedWriteIsReportedAndLeavesTheOldRecord) {
    TempFolder folder;
    // Shared with the backend, so the test can switch failures on and off while that backend stays
    // in use.
    auto files = std::make_shared<CrashingFileSystem>();
    FileRecordBackend backend(folder.path(), files);
    ASSERT_TRUE(backend.store("dravelk2", version(1)));

    files->writeFailure = "No space left on device";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(backend.store("dravelk2", version(2)));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("No space left on device"), std::string::npos) << said;
    // The reload uses a backend without the failing file system, so it sees what really lies in
    // the folder.
    EXPECT_EQ(reload(folder), version(1));
    EXPECT_FALSE(folder.has("dravelk2.json.tmp"));

    // The same backend must work again once the cause has gone; a failed save may not leave it
    // stuck.
    files->writeFailure.clear();
    EXPECT_TRUE(backend.store("dravelk2", version(3)));
    EXPECT_EQ(reload(folder), version(3));
}

TEST(FileRecordBackend, UnwritableFolderIsReported) {
    TempFolder folder;
    // A regular file stands where a parent folder is needed, so the folder below it cannot be made
    // whatever the permissions are.
    folder.write("occupied", "a file where the save folder should be");
    FileRecordBackend backend(folder.file("occupied/saves"));
    // Loaded before the capture starts, so that the text searched below can come only from the
    // store.
    EXPECT_EQ(backend.load("dravelk2"), json::object());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(backend.store("dravelk2", version(1)));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not saved"), std::string::npos);
}

TEST(FileRecordBackend, NamesThatLeaveTheFolderAreRefused) {
    TempFolder folder;
    FileRecordBackend backend(folder.file("saves"));
    // One name for each way out of a plain file name: up a folder, no name at all, a leading dot,
    // and down into a subfolder.
    for (const char* name : {"../escape", "", ".hidden", "a/b"}) {
        SCOPED_TRACE(name);
        testing::internal::CaptureStderr();
        backend.load(name);
        EXPECT_FALSE(backend.store(name, version(1)));
        // Ends the capture begun in this round, since only one may be open at a time; the text
        // itself is not checked.
        testing::internal::GetCapturedStderr();
    }
    // From "saves", the name "../escape" would land here, one level up.
    EXPECT_FALSE(folder.has("escape.json"));
}

// A save killed at any step, by failing that step and every later one, leaves the old record or the
// new one, whole, and the next save goes through.
TEST(FileRecordBackend, SaveKilledAtAnyStepLeavesOldOrNewRecord) {
    // Has to exceed the steps of one save, so that the last rounds let the save finish; the check
    // after the loop fails if it does not.
    constexpr int kMoreStepsThanASaveTakes = 16;
    bool sawOld = false;
    bool sawNew = false;
    for (int step = 0; step < kMoreStepsThanASaveTakes; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        TempFolder folder;
        // With versions 1 and 2 stored first, the save under test has both a record and a backup
        // to replace, which is the longest path through a save.
        FileRecordBackend(folder.path()).store("dravelk2", version(1));
        auto files = std::make_shared<CrashingFileSystem>();
        FileRecordBackend backend(folder.path(), files);
        backend.load("dravelk2");
        backend.store("dravelk2", version(2));

        // Set only after the two earlier saves, so the save to be cut short is that of version 3.
        files->crashAt = step;
        testing::internal::CaptureStderr();
        backend.store("dravelk2", version(3));
        testing::internal::GetCapturedStderr();

        const json after = reload(folder);
        EXPECT_FALSE(folder.has("dravelk2.json.broken-1")) << "the record itself stayed whole";
        // Version 1 is no valid outcome: version 2 was stored in full, so falling back past it
        // would lose a finished save.
        EXPECT_TRUE(after == version(2) || after == version(3)) << after;
        sawOld = sawOld || after == version(2);
        sawNew = sawNew || after == version(3);
        // A new backend on the ordinary file system plays the next launch and must cope with
        // whatever the cut left in the folder.
        FileRecordBackend next(folder.path());
        next.load("dravelk2");
        EXPECT_TRUE(next.store("dravelk2", version(4)));
        EXPECT_EQ(reload(folder), version(4));
    }
    // Shows that the rounds fell on both sides of the point where the new record takes over;
    // without it the test would pass even if no step ever failed.
    EXPECT_TRUE(sawOld && sawNew);
}

// The same with a real process killed at a moment of its own, again and again.
TEST(FileRecordBackend, RealKillMidSaveLeavesAWholeRecord) {
    // The waits before the kills run from 500 to under 4500 microseconds and wrap round: kill 10
    // waits 500 + 3970 = 4470, kill 11 waits 500 + 4367 % 4000 = 867.
    constexpr int kKills = 40;
    // A large record takes longer to write, which makes it likelier that a kill lands inside a
    // write.
    constexpr int kPaddingChars = 200000;
    const std::string padding(kPaddingChars, 'x');
    const auto big = [&padding](int number) {
        json fields = version(number);
        fields["padding"] = padding;
        return fields;
    };
    TempFolder folder;
    FileRecordBackend(folder.path()).store("dravelk2", big(0));

    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop, so it cannot return into the test runner; only the
        // kill ends it.
        if (child == 0) {
            FileRecordBackend backend(folder.path());
            backend.load("dravelk2");
            for (int number = 1;; ++number) {
                backend.store("dravelk2", big(number));
            }
        }
        // Varied so that the kill lands at different steps of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 397 * kill % 4000));
        ::kill(child, SIGKILL);
        // Waiting makes sure the child is gone before the folder is read, and leaves no dead
        // process behind for each round.
        int status = 0;
        ::waitpid(child, &status, 0);

        const json after = reload(folder);
        // The file is there only if the reload found an unparsable record and set it aside, so a
        // rescue by the backup does not count as success here.
        ASSERT_FALSE(folder.has("dravelk2.json.broken-1")) << "kill " << kill << " broke the record";
        ASSERT_TRUE(after.contains("padding") && after["padding"] == padding) << "kill " << kill;
        // How far the child came is unknown, so any number will do, but the rest of the record
        // must belong to that same number.
        const int number = after["dictionary"]["version"];
        EXPECT_EQ(after, big(number)) << "kill " << kill;
    }
}

}  // namespace
