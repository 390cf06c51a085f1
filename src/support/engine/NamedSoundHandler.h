#pragma once

#include <string>

#include "support/engine/SoundHandler.h"

namespace velmorra {

/// A handler that the mixer also knows by a name, until it is cleared.
class NamedSoundHandler : public SoundHandler {
  public:
    NamedSoundHandler(std::string name, std::string sound, double startPosition = 0.0,
                      std::int32_t loopCount = 0, double volume = 1.0);

    const std::string& name() const { return _name; }
    /// Also forgets the name, as long as the name still stands for this handler.
    void clear() override;

  private:
    std::string _name;
};

}  // namespace velmorra
