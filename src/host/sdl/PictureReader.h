#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/RenderDevice.h"

struct SDL_Surface;

namespace host {

/// Reads pictures from their files ahead of need: a picture asked for before it is shown is read (and
/// halved) meanwhile, so that the frame that first shows it only hands it to the renderer. What it
/// holds read and not yet taken is bounded in bytes and in frames.
///
/// By default it reads on a thread of its own. A host without threads has it read between frames
/// instead, one picture at the end of each frame, so that the cost is spread over the frames before
/// the picture shows rather than falling on the frame that shows it.
class PictureReader {
  public:
    /// Reads a picture's file into an RGBA surface halved so many times; null when it cannot.
    using Read = std::function<SDL_Surface*(const platform::ImageSource& file, int halvings)>;

    enum class Reading {
        OnThread,      // on a thread of its own, started with the first picture asked for
        BetweenFrames  // by `endFrame`, on the caller's thread
    };

    explicit PictureReader(Read read, Reading reading = Reading::OnThread);
    /// Waits for the read under way, if any, and frees what nobody took.
    ~PictureReader();
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    /// Asks for the picture to be read; `bytes` is what it will hold read. False when it is refused, as
    /// it is when what is held would pass `kMostHeldBytes`; true when it is asked for now or already,
    /// which is cheap to ask again.
    /// Only the files of `source` are kept, not pixels in memory.
    bool prepare(const platform::ImageSource& source, int halvings, std::size_t bytes);
    /// The picture asked for, the caller's to free: waits for it when it is being read, and is null when
    /// it could not be read. Nothing when it was not asked for, or was asked for but not yet begun,
    /// which the caller then reads at once.
    std::optional<SDL_Surface*> take(const std::string& path, int halvings);
    /// A frame was drawn: pictures read but not taken for `kMostFramesHeld` are let go, and, reading
    /// between frames, the oldest picture asked for is read.
    void endFrame();

    /// Pictures asked for and not yet taken or let go.
    std::size_t waiting() const;

    /// A screenful of the largest pictures, and a little more.
    static constexpr std::size_t kMostHeldBytes = 10 * 1024 * 1024;
    /// Three seconds at 30 frames a second.
    static constexpr std::int64_t kMostFramesHeld = 90;

  private:
    enum class Stage { queued, reading, done };
    struct Job {
        platform::ImageSource file;
        int halvings = 0;
        std::size_t bytes = 0;
        std::int64_t askedAt = 0;
        Stage stage = Stage::queued;
        SDL_Surface* surface = nullptr;
    };

    using Jobs = std::vector<std::unique_ptr<Job>>;

    void work();
    /// Reads the oldest queued picture, if any, on this thread; with the lock held.
    void readOneInline();
    /// The job of that picture, or end(); with the lock held.
    Jobs::iterator find(const std::string& path, int halvings);
    /// Frees a job's picture and forgets it, giving the job after it; with the lock held, the job not
    /// being read.
    Jobs::iterator drop(Jobs::iterator job);

    Read _read;
    Reading _reading;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    Jobs _jobs;
    std::size_t _heldBytes = 0;
    std::int64_t _frame = 0;
    bool _stopping = false;
    std::thread _thread;  // started with the first picture asked for
};

}  // namespace host
