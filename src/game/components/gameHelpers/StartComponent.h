#pragma once

#include <cstdint>
#include <memory>

#include "platform/entity/Component.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform

namespace velmorra {

/// "start" on "game": the first ticks of a flight. It plays the countdown one frame per tick, shows the
/// first-time help pages on tick 3, starts the flight music on tick 6 and the countdown sound on tick
/// 10, and when the countdown has played out starts the rocket, puts the end watcher in place and
/// removes itself.
class StartComponent : public platform::TickedComponent {
  public:
    static constexpr std::int32_t HELP_TICK = 3;
    static constexpr std::int32_t CHALLENGE_HELP_TICK = 5;
    static constexpr std::int32_t MUSIC_TICK = 6;
    static constexpr std::int32_t COUNT_SOUND_TICK = 10;

    /// The countdown is put on `messages` (the display's messages layer).
    explicit StartComponent(const std::shared_ptr<platform::DisplayObjectContainer>& messages);

    void onTick(double tickSeconds) override;

    const std::shared_ptr<platform::MovieClip>& startCount() const { return _startCount; }
    /// Ticks run so far, the current one included.
    std::int32_t frame = 0;

  private:
    void startRocket();

    std::shared_ptr<platform::MovieClip> _startCount;
};

}  // namespace velmorra
