#include "platform/sound/SoundCache.h"

#include <cstdio>

#include "platform/sound/DecodedSound.h"

namespace platform {

namespace {
constexpr double kMsPerSecond = 1000.0;
constexpr std::int64_t kAssumedRate = 44100;
constexpr auto kInitialFrames =
    static_cast<std::int64_t>(SoundCache::kInitialMs / kMsPerSecond * kAssumedRate);
}  // namespace

SoundCache::SoundCache(PathResolver resolve) : _resolve(std::move(resolve)) {}

std::shared_ptr<DecodedSound> SoundCache::find(const std::string& symbol) {
    Entry& entry = _sounds[symbol];
    if (entry.kept) {
        return entry.kept;
    }
    return entry.unreadable ? nullptr : open(symbol, entry);
}

std::shared_ptr<DecodedSound> SoundCache::open(const std::string& symbol, Entry& entry) {
    const std::optional<std::string> path = _resolve ? _resolve(symbol) : std::nullopt;
    std::string why;
    std::shared_ptr<DecodedSound> sound =
        path ? DecodedSound::open(*path, kInitialFrames, kLongestKeptMs, &why) : nullptr;
    if (!sound) {
        if (path) {
            std::fprintf(stderr, "velmorra: sound %s is silent: cannot play %s: %s\n", symbol.c_str(),
                         path->c_str(), why.c_str());
        }
        entry.unreadable = true;
        return nullptr;
    }
    entry.kept = sound;
    return sound;
}

void SoundCache::put(const std::string& symbol, std::shared_ptr<DecodedSound> sound) {
    _sounds.insert_or_assign(symbol, Entry{sound, sound == nullptr});
}

bool SoundCache::preload(const std::string& symbol) {
    std::shared_ptr<DecodedSound> sound = find(symbol);
    if (sound) {
        sound->decodeUntil(sound->totalFrames());
    }
    return sound != nullptr;
}

}  // namespace platform
