#pragma once

#include <cstdint>
#include <memory>

#include "platform/entity/Component.h"

namespace platform {
class MovieClip;
}

namespace velmorra {

/// "res_delay" on "game": the road from any ending to the result. Over its N ticks it fades the flight
/// music out; at the Nth it starts the menu music and puts the result clip on the game window, then
/// steps that clip one frame per tick and, once it has played out, hands it to "result".
class DelayBeforeResultComponent : public platform::TickedComponent {
  public:
    /// `ticks`: 20 after a landing or the end comic, 45 after the head is destroyed or lost in space.
    explicit DelayBeforeResultComponent(std::int32_t ticks);

    void onTick(double tickSeconds) override;

    const std::shared_ptr<platform::MovieClip>& resultWindow() const { return _resultWindow; }

  protected:
    /// A delay that begins near the ground tells the challenge it landed.
    void onAdd() override;

  private:
    void openResultClip();
    void handOver();

    std::int32_t _delay;
    /// The music volume when the delay began, and its share per tick.
    double _volume;
    double _volumeStep;
    std::shared_ptr<platform::MovieClip> _resultWindow;
    /// The result clip's tick has passed with a display to show it on.
    bool _opened = false;
};

}  // namespace velmorra
