/*
 * Keeps a list of picture jobs that go from queued through done, added by `prepare` and removed by
 * `take`, by age in `endFrame`, or by the destructor. One mutex guards the list, the byte count
 * and the frame count. One condition variable serves both sides: it wakes the worker for new jobs
 * or for stopping, and a taker for a finished read.
 */
#include "host/sdl/PictureReader.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace host {

PictureReader::PictureReader(Read read, Reading reading) : _read(std::move(read)), _reading(reading) {}

PictureReader::~PictureReader() {
    {
        // Set under the lock, so the worker cannot test the flag, miss the notification and then
        // sleep for good.
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) {
        _thread.join();
    }
    for (const auto& job : _jobs) {
        SDL_FreeSurface(job->surface);
    }
}

bool PictureReader::prepare(const platform::ImageSource& source, int halvings, std::size_t bytes) {
    {
        const std::lock_guard lock(_mutex);
        if (find(source.path, halvings) != _jobs.end()) {
            return true;
        }
        // Bytes count from the asking, not from the reading: with two pictures of 4 MiB held or
        // queued, a third would make 12 MiB and is refused.
        if (_heldBytes + bytes > kMostHeldBytes) {
            return false;
        }
        _jobs.push_back(std::make_unique<Job>(Job{source.filesOnly(), halvings, bytes, _frame}));
        _heldBytes += bytes;
        if (_reading == Reading::OnThread && !_thread.joinable()) {
            _thread = std::thread([this] { work(); });
        }
    }
    _changed.notify_all();
    return true;
}

std::optional<SDL_Surface*> PictureReader::take(const std::string& path, int halvings) {
    std::unique_lock lock(_mutex);
    auto job = find(path, halvings);
    if (job == _jobs.end()) {
        return std::nullopt;
    }
    if ((*job)->stage == Stage::queued) {
        // Read at once by the caller rather than after whatever is ahead of it.
        drop(job);
        return std::nullopt;
    }
    // The wait lets go of the lock, so the list may shift and the iterator with it. The job itself
    // stays put behind its pointer, and the iterator is looked up again afterwards.
    const Job* wanted = job->get();
    _changed.wait(lock, [wanted] { return wanted->stage == Stage::done; });
    job = find(path, halvings);
    // Leaves null in the job, so `drop` does not free the surface the caller now owns.
    SDL_Surface* surface = std::exchange((*job)->surface, nullptr);
    drop(job);
    return surface;
}

void PictureReader::endFrame() {
    const std::lock_guard lock(_mutex);
    ++_frame;
    for (auto job = _jobs.begin(); job != _jobs.end();) {
        const bool stale = (*job)->stage == Stage::done && _frame - (*job)->askedAt > kMostFramesHeld;
        job = stale ? drop(job) : job + 1;
    }
    if (_reading == Reading::BetweenFrames) {
        readOneInline();
    }
}

void PictureReader::readOneInline() {
    const auto next =
        std::find_if(_jobs.begin(), _jobs.end(), [](const auto& job) { return job->stage == Stage::queued; });
    if (next == _jobs.end()) {
        return;
    }
    Job& job = **next;
    job.surface = _read(job.file, job.halvings);
    job.stage = Stage::done;
    // Age starts again at the read. With one read a frame, the hundredth picture in the queue
    // would otherwise be past 90 frames when read and be let go at the next frame's end.
    job.askedAt = _frame;
}

std::size_t PictureReader::waiting() const {
    const std::lock_guard lock(_mutex);
    return _jobs.size();
}

void PictureReader::work() {
    std::unique_lock lock(_mutex);
    while (true) {
        const auto next = [this] {
            return std::find_if(_jobs.begin(), _jobs.end(),
                                [](const auto& job) { return job->stage == Stage::queued; });
        };
        _changed.wait(lock, [&] { return _stopping || next() != _jobs.end(); });
        if (_stopping) {
            return;
        }
        Job* job = next()->get();
        job->stage = Stage::reading;
        // Files are read without the lock, so `prepare` need not wait for them. The reading stage
        // keeps the job in the list meanwhile, since `take` waits for it and `endFrame` drops only
        // finished ones.
        lock.unlock();
        SDL_Surface* surface = _read(job->file, job->halvings);
        lock.lock();
        job->surface = surface;
        job->stage = Stage::done;
        _changed.notify_all();
    }
}

PictureReader::Jobs::iterator PictureReader::find(const std::string& path, int halvings) {
    return std::find_if(_jobs.begin(), _jobs.end(),
                        [&](const auto& job) { return job->halvings == halvings && job->file.path == path; });
}

PictureReader::Jobs::iterator PictureReader::drop(Jobs::iterator job) {
    SDL_FreeSurface((*job)->surface);
    _heldBytes -= (*job)->bytes;
    return _jobs.erase(job);
}

}  // namespace host
