/*
 * Runs the UserData singleton through simulated launches over one temporary folder and checks what
 * passes from one launch to the next. Each launch builds a new Run with its own Device and record
 * store, then loads the record "dravelk2" into the dictionary. Values set afterwards live in
 * memory until save, clear or auto-save writes them. The last test replaces the file backend with
 * one in memory that can refuse to store.
 */
#include "support/data/UserData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/core/Run.h"
#include "platform/device/Device.h"
#include "platform/device/FileRecordBackend.h"
#include "platform/device/TempFolder.h"

namespace {

using velmorra::UserData;
using velmorra::Value;

/// One launch of the game on a save folder that outlives it.
class Launch {
  public:
    // The folder is the only thing two launches share, so a value seen in the second one must have
    // gone through a file or stayed in UserData itself.
    explicit Launch(const TempFolder& folder) {
        auto& device = _run.install(std::make_shared<platform::Device>());
        device.records = std::make_shared<platform::RecordStore>(
            std::make_shared<platform::FileRecordBackend>(folder.path()));
    }
    /// The host's own end of a run: whatever records are pending reach the device.
    ~Launch() { platform::Device::current().records->flushPending(); }

  private:
    // Members are destroyed after the destructor's body, so the run and its device still exist
    // while the pending records are flushed.
    platform::Run _run;
};

class UserDataTest : public testing::Test {
  protected:
    /// Starts a launch and opens the game's store, as the start-up does; gives what `loadLocal` gave.
    bool launch() {
        // Ends the old launch first, so its flush is done before the new one reads the folder.
        _launch.reset();
        _launch.emplace(_folder);
        return store().loadLocal("dravelk2");
    }
    UserData& store() { return UserData::instance(); }

    // Declared before _launch and so destroyed after it: the flush at the end of the last launch
    // still finds its folder.
    TempFolder _folder;
    std::optional<Launch> _launch;
};

TEST_F(UserDataTest, FirstLaunchStartsEmptyAndStoresDefaultsItReads) {
    EXPECT_FALSE(launch());
    EXPECT_TRUE(store().isFirst());
    EXPECT_TRUE(store().dictionary().empty());
    // Reading with a default also puts the default into the dictionary, but in memory only.
    EXPECT_EQ(store().getData("music_vol", 0.8), Value(0.8));
    EXPECT_EQ(store().dictionary().at("music_vol"), Value(0.8));
    EXPECT_FALSE(_folder.has("dravelk2.json")) << "loading writes nothing";
}

TEST_F(UserDataTest, DefaultsFillMissingAndNullKeysOnly) {
    launch();
    store().setData("nulled", Value());
    store().setData("kept", 3);
    struct Case {
        const char* key;
        Value fallback;
        Value expected;
        bool stored;
    };
    // A stored null counts as missing, so "nulled" takes its fallback, while "kept" stays 3
    // against a fallback of 9. Fallbacks of 0, false and empty text are stored like others; a null
    // fallback leaves the key absent.
    const Case cases[] = {
        {"nulled", "x", "x", true},  {"kept", 9, 3, true},    {"zero", 0, 0, true},
        {"off", false, false, true}, {"empty", "", "", true}, {"absent", Value(), Value(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store().getData(c.key, c.fallback), c.expected);
        EXPECT_EQ(store().dictionary().contains(c.key), c.stored);
    }
}

TEST_F(UserDataTest, ValuesBeforeLoadingAreDropped) {
    EXPECT_FALSE(launch());
    store().setData("st_day", 4.0);
    store().save();
    // The relaunch is spelled out because launch() loads at once, leaving no moment to set a value
    // before loading.
    _launch.reset();
    _launch.emplace(_folder);
    store().setData("sfx_vol", 0.3);
    EXPECT_TRUE(store().loadLocal("dravelk2"));
    EXPECT_FALSE(store().isFirst());
    // Loading replaces the whole dictionary instead of merging into it, so only what the record
    // held remains.
    EXPECT_FALSE(store().dictionary().contains("sfx_vol"));
    EXPECT_EQ(store().getData("st_day"), Value(4.0));
}

// The record changes only at save and clear: not with setData, not at the end of a run.
TEST_F(UserDataTest, RecordChangesOnlyAtSaveAndClear) {
    launch();
    store().setData("money", 10);
    store().save();
    store().setData("money", 99);
    // Ending the first run flushes pending records; the 99 must not be among them, since it was
    // set after the last save.
    launch();
    EXPECT_EQ(store().getData("money"), Value(10));

    store().clear();
    // After clear the store counts as a first launch, but the next load finds a record, if an
    // empty one, and no longer does.
    EXPECT_TRUE(store().isFirst());
    EXPECT_TRUE(store().dictionary().empty());
    EXPECT_TRUE(launch()) << "a cleared record still holds an empty dictionary";
    EXPECT_FALSE(store().isFirst());
    EXPECT_TRUE(store().dictionary().empty());
}

TEST_F(UserDataTest, AutoSaveWritesEverySetData) {
    launch();
    // There is no save() in this test: the setData made while auto-save is on must write the
    // record by itself.
    store().setAutoSave(true);
    store().setData("newgame", true);
    store().setAutoSave(false);
    launch();
    EXPECT_EQ(store().getData("newgame"), Value(true));
}

TEST_F(UserDataTest, ValuesReloadWithTheTypeTheyWereStoredWith) {
    launch();
    EXPECT_EQ(store().dataSize(), 0u);
    store().setData("real", 2.0);
    store().setData("integer", 2);
    store().setData("flag", true);
    store().setData("text", "2");
    store().save();
    EXPECT_GT(store().dataSize(), 0u);
    launch();
    // A real with a whole value must not come back as an integer, as Value treats 2.0 and 2 as
    // different.
    EXPECT_EQ(store().getData("real").type(), Value::Type::Real);
    EXPECT_EQ(store().getData("integer").type(), Value::Type::Integer);
    EXPECT_EQ(store().getData("flag"), Value(true));
    EXPECT_EQ(store().getData("text"), Value("2"));
}

TEST_F(UserDataTest, RecordWithoutADictionaryStartsAfresh) {
    // The record exists, so loading gives true, yet its "dictionary" is a list and not an object.
    // It is ignored and the store behaves as on a first launch.
    _folder.write("dravelk2.json", R"({"dictionary": [1, 2], "other": 1})");
    EXPECT_TRUE(launch());
    EXPECT_TRUE(store().isFirst());
    EXPECT_TRUE(store().dictionary().empty());
}

}  // namespace

namespace {

/// Keeps records in memory and refuses to store while the disk is "full".
class FullDiskBackend : public platform::RecordBackend {
  public:
    nlohmann::json load(const std::string& name) override {
        // An unknown name gives an empty object, not null, so a first load sees a record without
        // fields.
        return stored.contains(name) ? stored[name] : nlohmann::json::object();
    }
    bool store(const std::string& name, const nlohmann::json& fields) override {
        // Refusing leaves the earlier fields in place, as the test below relies on.
        if (full) {
            return false;
        }
        stored[name] = fields;
        return true;
    }
    nlohmann::json stored = nlohmann::json::object();
    bool full = false;
};

// A save that failed stays in memory; the end of the run must not write it behind the player's back.
TEST(UserDataFailedSave, IsNotWrittenAtTheEndOfTheRun) {
    platform::Run run;
    auto backend = std::make_shared<FullDiskBackend>();
    auto& device = run.install(std::make_shared<platform::Device>());
    device.records = std::make_shared<platform::RecordStore>(backend);
    UserData& store = UserData::instance();
    store.loadLocal("dravelk2");
    store.setData("money", 10);
    ASSERT_TRUE(store.save());
    backend->full = true;
    store.setData("money", 99);
    EXPECT_FALSE(store.save());
    // Storing works again before the flush, so a write still pending would get through. Finding 10
    // and not 99 shows that the failed save left nothing pending.
    backend->full = false;
    device.records->flushPending();
    EXPECT_EQ(backend->stored["dravelk2"]["dictionary"]["money"], 10);
    EXPECT_EQ(store.getData("money"), Value(99)) << "the game goes on with what it has in memory";
}

}  // namespace
