#include "platform/sound/SoundCache.h"

#include <iostream>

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
    if (auto found = _sounds.find(symbol); found != _sounds.end()) {
        return found->second;
    }
    std::shared_ptr<DecodedSound> sound;
    if (const std::optional<std::string> path = _resolve ? _resolve(symbol) : std::nullopt) {
        sound = DecodedSound::open(*path, kInitialFrames);
        if (!sound) {
            std::cerr << "sound " << symbol << ": cannot read " << *path << " as Ogg Vorbis\n";
        }
    }
    _sounds.emplace(symbol, sound);
    return sound;
}

void SoundCache::put(const std::string& symbol, std::shared_ptr<DecodedSound> sound) {
    _sounds.insert_or_assign(symbol, std::move(sound));
}

bool SoundCache::preload(const std::string& symbol) {
    std::shared_ptr<DecodedSound> sound = find(symbol);
    if (sound) {
        sound->decodeUntil(sound->totalFrames());
    }
    return sound != nullptr;
}

}  // namespace platform
