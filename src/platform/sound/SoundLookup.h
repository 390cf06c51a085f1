#pragma once

#include <memory>
#include <string>

namespace platform {

class DecodedSound;

/// Finds a sound by its symbol in the asset library. The mixer asks it each time a pass starts, so an
/// implementation caches what it decodes.
class SoundLookup {
  public:
    virtual ~SoundLookup() = default;

    /// The sound of that symbol, or null when the library has no such sound or it cannot be read.
    virtual std::shared_ptr<DecodedSound> find(const std::string& symbol) = 0;
};

}  // namespace platform
