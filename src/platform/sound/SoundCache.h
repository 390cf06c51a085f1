#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sound/SoundLookup.h"

namespace platform {

/// Sounds by symbol, each opened once and kept for the run. A short one (an effect) is decoded whole; a
/// long one (a tune) streams, since decoded whole it would hold megabytes: only its first seconds are
/// kept decoded, and each pass decodes the rest from the file as it plays. The file of a symbol comes
/// from a resolver, which the asset library supplies. As in the library, only the part of a symbol after
/// its last dot counts.
///
/// `openAhead` opens the sounds before anyone asks for them, so that no frame decodes one.
class SoundCache : public SoundLookup {
  public:
    /// Gives the Ogg Vorbis file of a symbol, or nothing when the symbol names no sound.
    using PathResolver = std::function<std::optional<std::string>(const std::string& symbol)>;

    explicit SoundCache(PathResolver resolve);
    /// Stops opening ahead after the sound under way.
    ~SoundCache() override;
    SoundCache(const SoundCache&) = delete;
    SoundCache& operator=(const SoundCache&) = delete;

    /// A sound opened ahead is given as it is; one being opened ahead is waited for, and one still waiting
    /// its turn there is opened next and waited for, so that the asking frame decodes nothing. Any other
    /// seen for the first time is opened now and its first seconds decoded; the rest follows in bounded
    /// pieces while it plays. A file that cannot be read is reported once on standard error, naming the
    /// symbol and the file, and gives null from then on.
    std::shared_ptr<DecodedSound> find(const std::string& symbol) override;

    /// Makes a sound known under a symbol without a file (generated tones, tests).
    void put(const std::string& symbol, std::shared_ptr<DecodedSound> sound);
    /// Decodes what a sound keeps now (all of an effect, the start of a tune), e.g. while a screen loads,
    /// so that starting it later decodes nothing.
    bool preload(const std::string& symbol);

    /// How the sounds are opened ahead: on a thread of the cache's own, or at once on the caller's, for a
    /// host that has no threads.
    enum class Ahead { onThread, atOnce };
    /// Opens these sounds, in this order after any still waiting, decoding all an effect keeps and the
    /// start of a tune. Their files are resolved now. Sounds already known are left as they are.
    void openAhead(const std::vector<std::string>& symbols, Ahead how);

    /// How much of a sound is decoded when it is first opened; effects are shorter and so come whole.
    static constexpr int kInitialMs = 3000;
    /// Sounds longer than this stream.
    static constexpr int kLongestKeptMs = 20000;

  private:
    enum class State { unopened, queued, opening, open, unreadable };
    struct Entry {
        std::shared_ptr<DecodedSound> kept;
        State state = State::unopened;
        std::optional<std::string> path;  // resolved when queued
    };

    /// The entry of a symbol, made when missing; with the lock held.
    Entry& entryOf(std::string_view symbol);
    /// Opens the file of an entry that this caller marked as opening, decoding all it keeps when `whole`,
    /// and settles the entry; called without the lock, it takes it back to settle.
    std::shared_ptr<DecodedSound> open(const std::string& symbol, const std::optional<std::string>& path,
                                       bool whole, Entry& entry, std::unique_lock<std::mutex>& lock);
    void openInTurn(const std::vector<std::string>& symbols);
    /// The thread's work: the waiting sounds, first first, until none is left or the cache goes.
    void openWaiting();
    /// Opens one sound that waits its turn, under the lock held in `lock`, which it gives back meanwhile.
    void openQueued(const std::string& name, std::unique_lock<std::mutex>& lock);

    PathResolver _resolve;
    std::mutex _mutex;
    std::condition_variable _settled;
    std::map<std::string, Entry, std::less<>> _sounds;
    /// The sounds that wait to be opened on the thread, next first.
    std::deque<std::string> _waiting;
    /// Whether the thread is at work on them.
    bool _working = false;
    bool _stopping = false;
    std::thread _ahead;
};

}  // namespace platform
