#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>

#include "platform/device/Accelerometer.h"
#include "platform/display/EventDispatcher.h"
#include "platform/entity/Ticked.h"

namespace velmorra {

/// The game's one input state: which key codes count as down. No keyboard feeds it: the tilt of the
/// device sets LEFT and RIGHT (once the flight's best altitude reaches 4000 ft), and the in-flight
/// touch buttons' flags set UP (boost) and DOWN (engine off) at the end of each displayed frame. While
/// the rocket is not started all four are held up.
///
/// It ticks before everything else, to keep the just-pressed table, and is a dispatcher that the boost
/// key and the pointer mode listen on; it dispatches nothing itself. One lives for the run.
class InputManager : public platform::EventDispatcher, public platform::Ticked {
  public:
    static constexpr std::int32_t ENTER = 13;
    static constexpr std::int32_t SPACE = 32;
    static constexpr std::int32_t LEFT = 37;
    static constexpr std::int32_t UP = 38;
    static constexpr std::int32_t RIGHT = 39;
    static constexpr std::int32_t DOWN = 40;
    static constexpr std::int32_t A = 65;
    static constexpr std::int32_t D = 68;
    static constexpr std::int32_t S = 83;
    static constexpr std::int32_t W = 87;
    /// Tilt steering starts once the flight's best altitude reaches this, ft.
    static constexpr std::int32_t TILT_HEIGHT_FT = 4000;
    /// A tilt of at least this many whole degrees holds LEFT or RIGHT down.
    static constexpr double TILT_DEGREES = 3.0;

    /// The touch buttons' flags, written by the in-flight display; see `looping` for how they reach
    /// the key table. `leftmove`, `lm`, `rightmove` and `rm` are read by nothing.
    struct TouchFlags {
        bool boostmove = false;
        bool bm = false;
        bool downmove = false;
        bool dm = false;
        bool leftmove = false;
        bool lm = false;
        bool rightmove = false;
        bool rm = false;
    };

    /// The run's input manager: made, and joined to the process manager, the accelerometer and the
    /// frame-end broadcast, on first use.
    static std::shared_ptr<InputManager> instance();
    /// The run's touch flags.
    static TouchFlags& flags();

    bool isKeyDown(std::int32_t code) const;
    bool keyJustPressed(std::int32_t code) const;

    void onTick(double tickSeconds) override;
    double tickPriority() const override { return std::numeric_limits<double>::max(); }

    /// The frame-end pass: copies the touch flags into the key table.
    void looping(platform::Event& event);
    /// Turns one tilt reading into LEFT and RIGHT.
    void updateHandler(platform::Acceleration reading);

    /// The last tilt in whole degrees; positive leans right.
    double Accangle = 0.0;
    /// The pointer position the pointer control mode steers by. Nothing writes it, not even a touch:
    /// it stays not-a-number, so in that mode the rocket neither turns nor burns.
    double mouseX = std::numeric_limits<double>::quiet_NaN();
    double mouseY = std::numeric_limits<double>::quiet_NaN();

  private:
    void setKey(std::int32_t code, bool down);
    void join();

    std::map<std::int32_t, bool> _keyState;
    std::map<std::int32_t, bool> _keyStateOld;
    std::map<std::int32_t, bool> _justPressed;
    std::int32_t _maxHeight = 0;
};

}  // namespace velmorra
