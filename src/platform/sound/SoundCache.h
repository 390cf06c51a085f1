#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/sound/SoundLookup.h"

namespace platform {

/// Sounds by symbol, each opened once and kept for the run. A short one (an effect) is decoded whole; a
/// long one (a tune) streams, since decoded whole it would hold megabytes: only its first seconds are
/// kept decoded, and each pass decodes the rest from the file as it plays. The file of a symbol comes
/// from a resolver, which the asset library supplies.
class SoundCache : public SoundLookup {
  public:
    /// Gives the Ogg Vorbis file of a symbol, or nothing when the symbol names no sound.
    using PathResolver = std::function<std::optional<std::string>(const std::string& symbol)>;

    explicit SoundCache(PathResolver resolve);

    /// A symbol seen for the first time is opened and its first seconds decoded; the rest follows in
    /// bounded pieces while it plays. A file that cannot be read is reported once on standard error,
    /// naming the symbol and the file, and gives null from then on.
    std::shared_ptr<DecodedSound> find(const std::string& symbol) override;

    /// Makes a sound known under a symbol without a file (generated tones, tests).
    void put(const std::string& symbol, std::shared_ptr<DecodedSound> sound);
    /// Decodes what a sound keeps now (all of an effect, the start of a tune), e.g. while a screen loads,
    /// so that starting it later decodes nothing.
    bool preload(const std::string& symbol);

    /// How much of a sound is decoded when it is first opened; effects are shorter and so come whole.
    static constexpr int kInitialMs = 3000;
    /// Sounds longer than this stream.
    static constexpr int kLongestKeptMs = 20000;

  private:
    struct Entry {
        std::shared_ptr<DecodedSound> kept;
        bool unreadable = false;
    };
    std::shared_ptr<DecodedSound> open(const std::string& symbol, Entry& entry);

    PathResolver _resolve;
    std::map<std::string, Entry, std::less<>> _sounds;
};

}  // namespace platform
