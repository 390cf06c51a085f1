/*
 * Drives the picture reader with a fake file reader whose reads end only when the test allows, so
 * that the states between asking, reading and taking can be held still and checked. A picture is
 * asked for with prepare, read on the reader's own thread or at the end of a frame, and then
 * collected with take. A take that comes back empty leaves the caller to read the picture, while
 * one holding a surface passes it to the caller to free.
 */
#include "host/sdl/PictureReader.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace host {
namespace {

/// Stands in for the file reader: each read says that it began, then waits until the test lets it end,
/// and gives a surface as wide as the picture's name is long and as tall as its halvings plus one.
class Gate {
  public:
    PictureReader::Read reader() {
        // The function keeps a pointer to this gate, so the gate must outlive the reader. Each
        // test declares the gate first for that reason.
        return [this](const platform::ImageSource& file, int halvings) {
            const std::string& path = file.path;
            std::unique_lock lock(_mutex);
            _begun.push_back(path);
            _threads.insert(std::this_thread::get_id());
            // One condition variable serves both sides, the test waiting for a read to begin and
            // the read waiting to be let go, so all waiters are woken and each checks its own
            // condition.
            _changed.notify_all();
            // Waiting gives up the mutex, which lets the test call open meanwhile. A name once
            // opened stays open, so open may also come before the read.
            _changed.wait(lock, [&] { return _opened.count(path) > 0; });
            return SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(path.size()), halvings + 1, 32,
                                                  SDL_PIXELFORMAT_RGBA32);
        };
    }
    void waitBegun(const std::string& path) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return std::count(_begun.begin(), _begun.end(), path) > 0; });
    }
    void open(const std::string& path) {
        const std::lock_guard lock(_mutex);
        _opened.insert(path);
        _changed.notify_all();
    }
    // Counts reads begun, whether or not they have ended.
    std::size_t reads() {
        const std::lock_guard lock(_mutex);
        return _begun.size();
    }
    bool readOnlyOn(std::thread::id id) {
        const std::lock_guard lock(_mutex);
        return _threads.size() == 1 && _threads.count(id) == 1;
    }

  private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _begun;
    std::set<std::string> _opened;
    std::set<std::thread::id> _threads;
};

// Only the path matters to the fake reader, so the rest stays empty.
platform::ImageSource picture(const std::string& path) {
    return {path, {}, 0, 0, {}};
}

TEST(PictureReader, ReadsAheadOnItsOwnThreadAndHandsAPictureOverOnce) {
    Gate gate;
    PictureReader reader(gate.reader());
    EXPECT_TRUE(reader.prepare(picture("sky.png"), 1, 100));
    EXPECT_TRUE(reader.prepare(picture("sky.png"), 1, 100)) << "asked for already";
    gate.waitBegun("sky.png");
    gate.open("sky.png");
    // The read has been let go but may not have finished, so take has to wait for it rather than
    // come back empty. The name sky.png has 7 letters and one halving gives a height of 1 + 1,
    // hence 7 by 2.
    const std::optional<SDL_Surface*> sky = reader.take("sky.png", 1);
    ASSERT_TRUE(sky.has_value());
    ASSERT_NE(*sky, nullptr);
    EXPECT_EQ((*sky)->w, 7);
    EXPECT_EQ((*sky)->h, 2);
    SDL_FreeSurface(*sky);
    EXPECT_FALSE(reader.take("sky.png", 1).has_value()) << "handed over once";
    EXPECT_FALSE(reader.take("sky.png", 0).has_value()) << "another halving is another picture";
    EXPECT_EQ(gate.reads(), 1U);
    EXPECT_FALSE(gate.readOnlyOn(std::this_thread::get_id()));
}

TEST(PictureReader, RefusesPastItsBudgetAndLetsGoWhatNobodyTakes) {
    Gate gate;
    // Opened beforehand, so that no read in this test waits.
    for (const char* path : {"big.png", "late.png", "more.png"}) {
        gate.open(path);
    }
    PictureReader reader(gate.reader());
    // This takes up the entire budget, so even one more byte is refused.
    EXPECT_TRUE(reader.prepare(picture("big.png"), 0, PictureReader::kMostHeldBytes));
    EXPECT_FALSE(reader.prepare(picture("more.png"), 0, 1)) << "past the budget";
    gate.waitBegun("big.png");
    // At 0 bytes it still fits a full budget. One thread reads in order, so once this read has
    // begun the one before it is over.
    ASSERT_TRUE(reader.prepare(picture("late.png"), 0, 0));
    gate.waitBegun("late.png");  // so the big one is read

    // Runs one time more than the limit, so that the picture is held past it and not just up to
    // it.
    for (std::int64_t frame = 0; frame <= PictureReader::kMostFramesHeld; ++frame) {
        reader.endFrame();
    }
    EXPECT_FALSE(reader.take("big.png", 0).has_value()) << "read, never taken and let go";
    EXPECT_TRUE(reader.prepare(picture("more.png"), 0, 1)) << "the budget is free again";
}

TEST(PictureReader, APictureNotYetBegunIsLeftToTheCaller) {
    Gate gate;
    PictureReader reader(gate.reader());
    ASSERT_TRUE(reader.prepare(picture("first.png"), 0, 10));
    // The first read now sits in the gate and keeps the only thread busy, so the second picture
    // cannot begin.
    gate.waitBegun("first.png");
    ASSERT_TRUE(reader.prepare(picture("second.png"), 0, 10));
    EXPECT_FALSE(reader.take("second.png", 0).has_value()) << "queued behind the first, so read at once";
    // Taking the second picture also dropped it from the queue, which leaves the first alone.
    EXPECT_EQ(reader.waiting(), 1U);
    // Both must be opened before the reader goes, or its thread would stay stuck in the gate.
    gate.open("first.png");
    gate.open("third.png");
    ASSERT_TRUE(reader.prepare(picture("third.png"), 0, 10));
    gate.waitBegun("third.png");
    // The reader goes with the third picture read or being read, and nobody taking it.
}

TEST(PictureReader, BetweenFramesReadsOnePictureAtEachFrameEndOnTheCallersThread) {
    Gate gate;
    // In this mode the reads run on the test's own thread, so a closed gate would block the test
    // for good.
    for (const char* path : {"sky.png", "moon.png", "mars.png"}) {
        gate.open(path);
    }
    PictureReader reader(gate.reader(), PictureReader::Reading::BetweenFrames);
    ASSERT_TRUE(reader.prepare(picture("sky.png"), 0, 10));
    ASSERT_TRUE(reader.prepare(picture("moon.png"), 1, 10));
    ASSERT_TRUE(reader.prepare(picture("mars.png"), 0, 10));
    EXPECT_EQ(gate.reads(), 0U) << "asking reads nothing yet";
    reader.endFrame();
    EXPECT_EQ(gate.reads(), 1U) << "one picture a frame, the oldest first";
    const std::optional<SDL_Surface*> sky = reader.take("sky.png", 0);
    ASSERT_TRUE(sky.has_value());
    ASSERT_NE(*sky, nullptr);
    EXPECT_EQ((*sky)->w, 7);
    SDL_FreeSurface(*sky);
    // This take also withdraws the picture from the queue, so the later frame ends skip it.
    EXPECT_FALSE(reader.take("mars.png", 0).has_value()) << "not yet read, so left to the caller";
    reader.endFrame();
    const std::optional<SDL_Surface*> moon = reader.take("moon.png", 1);
    ASSERT_TRUE(moon.has_value());
    SDL_FreeSurface(*moon);
    // The queue is empty by now, so this frame end reads nothing and the count stays at two, for
    // the sky and the moon.
    reader.endFrame();
    EXPECT_EQ(gate.reads(), 2U) << "the one taken back is not read again";
    EXPECT_TRUE(gate.readOnlyOn(std::this_thread::get_id()));
    EXPECT_EQ(reader.waiting(), 0U);
}

}  // namespace
}  // namespace host
