/*
 * Checks the store that hands out records by name and decides when they are written, using a
 * backend in memory that counts the writes. A record is opened, changed through its fields, and
 * then reaches the backend through its own flush or through the store's flush of everything
 * pending. The counts show that unchanged records are left alone, and the failure switch shows
 * that a change survives a write that did not succeed.
 */
#include "platform/device/RecordStore.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using nlohmann::json;

/// Keeps stored records in memory and counts the writes.
class CountingBackend final : public platform::RecordBackend {
  public:
    std::map<std::string, json> stored;
    std::map<std::string, int> writes;
    bool failing = false;

    json load(const std::string& name) override {
        // Asks first whether the name is there, because indexing the map would add an empty entry
        // for a record that was merely looked for.
        return stored.contains(name) ? stored[name] : json::object();
    }
    bool store(const std::string& name, const json& fields) override {
        // Refused before anything is counted or kept, so the counts cover successful writes only.
        if (failing) {
            return false;
        }
        ++writes[name];
        stored[name] = fields;
        return true;
    }
};

TEST(RecordStore, OneRecordPerNameLoadedOnce) {
    auto backend = std::make_shared<CountingBackend>();
    backend->stored["RateGame"] = {{"launchCount", 2}};
    platform::RecordStore store(backend);
    auto first = store.open("RateGame");
    // Compares the pointers: both openers share one record, so a change made by one is seen by the
    // other.
    EXPECT_EQ(first, store.open("RateGame"));
    EXPECT_EQ(first->field("launchCount"), 2);
    EXPECT_TRUE(first->field("date").is_null());
    EXPECT_FALSE(first->pending());
}

// Records that are never flushed explicitly reach the device at the end; one flushed after its last
// change is not written again.
TEST(RecordStore, FlushPendingWritesOnlyChangedRecords) {
    auto backend = std::make_shared<CountingBackend>();
    platform::RecordStore store(backend);
    auto saves = store.open("dravelk2");
    auto flags = store.open("fbstate");
    saves->set("dictionary", json::object());
    ASSERT_TRUE(saves->flush());
    flags->set("GameShared", true);

    store.flushPending();
    // Still 1, from the explicit flush; the general flush had nothing left to write for this
    // record.
    EXPECT_EQ(backend->writes["dravelk2"], 1);
    EXPECT_EQ(backend->writes["fbstate"], 1);
    EXPECT_EQ(backend->stored["fbstate"], json({{"GameShared", true}}));
    store.flushPending();
    EXPECT_EQ(backend->writes["fbstate"], 1);
}

TEST(RecordStore, FailedFlushKeepsTheRecordPending) {
    auto backend = std::make_shared<CountingBackend>();
    platform::RecordStore store(backend);
    auto record = store.open("dravelk2");
    EXPECT_EQ(record->size(), 0u);
    record->set("dictionary", {{"a", 1}});
    // The size is that of the compact text: {"dictionary":{"a":1}} is 22 characters. An empty
    // record counts as 0, not as the 2 of "{}".
    EXPECT_EQ(record->size(), json({{"dictionary", {{"a", 1}}}}).dump().size());

    backend->failing = true;
    EXPECT_FALSE(record->flush());
    EXPECT_TRUE(record->pending());
    backend->failing = false;
    // The failed change is retried without being set again, because the record stayed pending.
    store.flushPending();
    EXPECT_FALSE(record->pending());
    record->clear();
    EXPECT_EQ(record->size(), 0u);
    // Clearing is a change like any other and has to be written too, or the old fields would
    // return on the next load.
    EXPECT_TRUE(record->pending());
}

}  // namespace
