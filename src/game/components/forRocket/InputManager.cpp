/*
 * Merges touch flags and device tilt into one map of key states, so that readers ask about keys
 * whatever the source. Touch flags are applied at each frame end, tilt on each sensor reading, and
 * the tick compares the map with its previous state to find fresh presses. The manager is created
 * and hooked to all three on first use.
 */
#include "game/components/forRocket/InputManager.h"

#include <algorithm>
#include <cmath>

#include "game/builders/RocketBuilder.h"
#include "info/GameStatistic.h"
#include "platform/core/Numbers.h"
#include "platform/core/Run.h"
#include "platform/device/Device.h"
#include "platform/entity/ProcessManager.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/PlayerInfo.h"
#include "upg_ach_game/player/Stat.h"

namespace velmorra {

namespace {

// The flags sit beside the manager, not inside it, so they can be read or set without creating it.
struct Holder {
    std::shared_ptr<InputManager> manager;
    InputManager::TouchFlags flags;
};

Holder& holder() {
    return platform::Run::current().single<Holder>();
}

double clampUnit(double g) {
    return std::clamp(g, -1.0, 1.0);
}

/// The flight's best altitude in feet, as the statistics hold it.
std::int32_t flightMaxHeight() {
    const auto profile = Zylo::playerInfo();
    const auto statistic = profile ? std::dynamic_pointer_cast<GameStatistic>(profile->statictic) : nullptr;
    return statistic && statistic->_maxHeight ? platform::toInt32(statistic->_maxHeight->getValue()) : 0;
}

}  // namespace

std::shared_ptr<InputManager> InputManager::instance() {
    Holder& h = holder();
    if (!h.manager) {
        h.manager = std::make_shared<InputManager>();
        // Called after make_shared because join uses shared_from_this, which needs an owning
        // pointer and so can't work in the constructor.
        h.manager->join();
    }
    return h.manager;
}

InputManager::TouchFlags& InputManager::flags() {
    return holder().flags;
}

void InputManager::join() {
    const auto self = std::static_pointer_cast<InputManager>(shared_from_this());
    if (const auto& sensor = platform::Device::current().accelerometer) {
        sensor->updated.add(self, &InputManager::updateHandler);
    }
    platform::ProcessManager::instance().addTicked(self);
    addEventListener(platform::Event::FRAME_END, self, &InputManager::looping);
}

bool InputManager::isKeyDown(std::int32_t code) const {
    const auto found = _keyState.find(code);
    return found != _keyState.end() && found->second;
}

bool InputManager::keyJustPressed(std::int32_t code) const {
    const auto found = _justPressed.find(code);
    return found != _justPressed.end() && found->second;
}

// Changes only the current state; keyJustPressed sees the press after the next tick, and a key
// pressed and released between two ticks is not reported.
void InputManager::setKey(std::int32_t code, bool down) {
    _keyState[code] = down;
}

void InputManager::onTick(double /*tickSeconds*/) {
    // Keys are never forgotten, so the three maps hold the same keys and are brought up to date in place.
    for (const auto& [code, down] : _keyState) {
        // A key seen for the first time gets false here, so its first press counts. The old state
        // is overwritten only after the comparison, which makes a key held for three ticks just
        // pressed in the first alone.
        bool& wasDown = _keyStateOld[code];
        _justPressed[code] = down && !wasDown;
        wasDown = down;
    }
}

void InputManager::looping(platform::Event& /*event*/) {
    TouchFlags& f = flags();
    // Until the rocket has started, the four arrows and the flags are cleared at each frame end,
    // so a touch made beforehand doesn't carry over into the flight.
    if (!RocketBuilder::state().started) {
        for (std::int32_t code : {LEFT, UP, RIGHT, DOWN}) {
            setKey(code, false);
        }
        f.bm = f.dm = f.boostmove = f.downmove = false;
    }
    if (f.boostmove) {
        setKey(UP, true);
    } else if (f.bm) {
        // Reached when the boost touch has ended but bm is still set. Clearing bm makes the
        // release happen once, and later frames leave UP to its other sources.
        setKey(UP, false);
        f.bm = f.boostmove = false;
    }
    // The two flags work as a pair: downmove without dm presses DOWN, dm without downmove releases
    // it once and clears dm, and with both equal the key is left alone.
    if (f.downmove && !f.dm) {
        setKey(DOWN, true);
    }
    if (!f.downmove && f.dm) {
        f.dm = false;
        setKey(DOWN, false);
        f.downmove = false;
    }
}

void InputManager::updateHandler(platform::Acceleration reading) {
    // Refreshed even before the start, ahead of the check that ends the handling; it is 0 when
    // there is no profile or statistic.
    _maxHeight = flightMaxHeight();
    if (!RocketBuilder::state().started) {
        return;
    }
    const double x = clampUnit(reading.x);
    const double y = clampUnit(reading.y);
    const double z = clampUnit(reading.z);
    // Dividing by the length leaves only direction to count. A reading of x 0.5, y 0, z 0.866 has
    // length 1 and an arc cosine of 60 degrees, giving an angle of -30; so positive x leans toward
    // LEFT, and x 0 is level.
    const double m = std::sqrt(x * x + y * y + z * z);
    constexpr double kDegrees = 180.0 / 3.14159265358979323846;
    constexpr double kQuarterTurn = 90.0;
    // Halves round up, toward plus infinity.
    Accangle = std::floor(std::acos(x / m) * kDegrees - kQuarterTurn + 0.5);
    if (_maxHeight >= TILT_HEIGHT_FT) {
        // Both keys are written on each reading, so coming back to level releases them. Below the
        // required height tilt leaves them untouched.
        setKey(RIGHT, Accangle >= TILT_DEGREES);
        setKey(LEFT, Accangle <= -TILT_DEGREES);
    }
}

}  // namespace velmorra
