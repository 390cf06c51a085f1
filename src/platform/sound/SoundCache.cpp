/*
 * Keeps one entry per plain symbol name in a map that a single mutex guards. An entry goes from
 * unopened, through queued when asked for ahead, to opening, and settles as open or unreadable,
 * while a put settles it directly. Whoever marks an entry as opening, a caller of find or the
 * thread that works through the waiting names, releases the mutex for the file work and retakes it
 * to store the result. Settling wakes those waiting in find.
 */
#include "platform/sound/SoundCache.h"

#include <cstdio>

#include "platform/sound/DecodedSound.h"

namespace platform {

namespace {
constexpr double kMsPerSecond = 1000.0;
constexpr std::int64_t kAssumedRate = 44100;
// Works out as 3000 / 1000 * 44100 = 132300 frames whatever the file's own rate, so a 22050 Hz
// sound gets its first six seconds decoded.
constexpr auto kInitialFrames =
    static_cast<std::int64_t>(SoundCache::kInitialMs / kMsPerSecond * kAssumedRate);

// With "ui.sounds.click" this gives "click"; a symbol without a dot comes back whole.
std::string_view plainName(std::string_view symbol) {
    const std::size_t dot = symbol.rfind('.');
    return dot == std::string_view::npos ? symbol : symbol.substr(dot + 1);
}
}  // namespace

SoundCache::SoundCache(PathResolver resolve) : _resolve(std::move(resolve)) {}

SoundCache::~SoundCache() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // Joined with the mutex released, since the thread has to take it to settle its sound and to
    // see that it should stop.
    if (_ahead.joinable()) {
        _ahead.join();
    }
}

// The reference outlives the lock: map nodes stay put when others are added, and no entry is ever
// erased, so open can still settle the same entry after its file work.
SoundCache::Entry& SoundCache::entryOf(std::string_view symbol) {
    const std::string_view name = plainName(symbol);
    auto found = _sounds.find(name);
    if (found == _sounds.end()) {
        found = _sounds.emplace(std::string(name), Entry{}).first;
    }
    return found->second;
}

std::shared_ptr<DecodedSound> SoundCache::find(const std::string& symbol) {
    std::unique_lock lock(_mutex);
    Entry& entry = entryOf(symbol);
    if (entry.state == State::queued && _working) {
        // Asked for before the thread came to it: it goes next, and the frame waits rather than decodes.
        const std::string name(plainName(symbol));
        std::erase(_waiting, name);
        _waiting.push_front(name);
    }
    // The second condition ends the wait when the thread quits with this sound still queued; the
    // caller then opens it below.
    _settled.wait(
        lock, [&] { return entry.state != State::opening && (entry.state != State::queued || !_working); });
    if (entry.state == State::open || entry.state == State::unreadable) {
        return entry.kept;
    }
    // Not reached ahead yet, or not asked for ahead: opened here, as much as a first pass needs.
    std::optional<std::string> path = entry.path;
    const bool queued = entry.state == State::queued;
    // Set before the lock goes, so that others asking for this sound wait for this result and the
    // thread passes over its name.
    entry.state = State::opening;
    lock.unlock();
    if (!queued && _resolve) {
        path = _resolve(symbol);
    }
    return open(symbol, path, false, entry, lock);
}

std::shared_ptr<DecodedSound> SoundCache::open(const std::string& symbol,
                                               const std::optional<std::string>& path, bool whole,
                                               Entry& entry, std::unique_lock<std::mutex>& lock) {
    std::string why;
    std::shared_ptr<DecodedSound> sound =
        path ? DecodedSound::open(*path, kInitialFrames, kLongestKeptMs, &why) : nullptr;
    if (!sound && path) {
        std::fprintf(stderr, "velmorra: sound %s is silent: cannot play %s: %s\n", symbol.c_str(),
                     path->c_str(), why.c_str());
    }
    if (sound && whole) {
        sound->decodeUntil(sound->totalFrames());
    }
    lock.lock();
    // A sound put meanwhile stands.
    if (entry.state == State::opening) {
        entry.kept = sound;
        entry.state = sound ? State::open : State::unreadable;
    }
    _settled.notify_all();
    return entry.kept;
}

void SoundCache::put(const std::string& symbol, std::shared_ptr<DecodedSound> sound) {
    const std::lock_guard lock(_mutex);
    Entry& entry = entryOf(symbol);
    entry = Entry{sound, sound ? State::open : State::unreadable, std::nullopt};
    _settled.notify_all();
}

bool SoundCache::preload(const std::string& symbol) {
    std::shared_ptr<DecodedSound> sound = find(symbol);
    if (sound) {
        sound->decodeUntil(sound->totalFrames());
    }
    return sound != nullptr;
}

void SoundCache::openAhead(const std::vector<std::string>& symbols, Ahead how) {
    std::vector<std::string> names;
    for (const std::string& symbol : symbols) {
        std::optional<std::string> path = _resolve ? _resolve(symbol) : std::nullopt;
        const std::lock_guard lock(_mutex);
        if (Entry& entry = entryOf(symbol); entry.state == State::unopened) {
            entry.state = State::queued;
            entry.path = std::move(path);
            names.emplace_back(plainName(symbol));
        }
    }
    if (how == Ahead::atOnce) {
        openInTurn(names);
        return;
    }
    const std::lock_guard lock(_mutex);
    _waiting.insert(_waiting.end(), names.begin(), names.end());
    if (!_working && !_waiting.empty() && !_stopping) {
        // Joining under the mutex cannot deadlock: the thread clears _working as its last act
        // under that mutex, so seeing it false here means the thread no longer needs the lock.
        // Assigning to a thread that is still joinable would terminate the program.
        if (_ahead.joinable()) {
            _ahead.join();  // done with the last sounds it was given
        }
        _working = true;
        _ahead = std::thread([this] { openWaiting(); });
    }
}

void SoundCache::openWaiting() {
    std::unique_lock lock(_mutex);
    while (!_stopping && !_waiting.empty()) {
        const std::string name = std::move(_waiting.front());
        _waiting.pop_front();
        openQueued(name, lock);
    }
    _working = false;
    _settled.notify_all();
}

void SoundCache::openQueued(const std::string& name, std::unique_lock<std::mutex>& lock) {
    Entry& entry = entryOf(name);
    // A name can outlast its turn in the list, when find or put dealt with the sound first.
    if (entry.state != State::queued) {
        return;
    }
    entry.state = State::opening;
    const std::optional<std::string> path = entry.path;
    lock.unlock();
    open(name, path, true, entry, lock);
}

void SoundCache::openInTurn(const std::vector<std::string>& symbols) {
    std::unique_lock lock(_mutex);
    for (const std::string& symbol : symbols) {
        if (_stopping) {
            return;
        }
        openQueued(symbol, lock);
    }
}

}  // namespace platform
