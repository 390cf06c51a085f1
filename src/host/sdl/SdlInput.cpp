/*
 * Turns SDL's events into calls on the stage and the accelerometer. `pump` drains the event queue
 * once per call: mouse and touches become fingers on the stage, some keys tilt, and others hold
 * down on-screen buttons with made-up fingers. Resizing, exposure and quitting are only noted as
 * flags, which the main loop collects after pumping.
 */
#include "host/sdl/SdlInput.h"

#include <SDL.h>

#include <optional>

#include "platform/app/DisplayPath.h"
#include "platform/device/Accelerometer.h"
#include "platform/display/Stage.h"

namespace host {

namespace {

// Keys without an action give nothing, and `handleKey` then ignores them.
std::optional<DesktopAction> actionOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a:
            return DesktopAction::TiltLeft;
        case SDLK_RIGHT:
        case SDLK_d:
            return DesktopAction::TiltRight;
        case SDLK_UP:
        case SDLK_w:
        case SDLK_SPACE:
            return DesktopAction::Boost;
        case SDLK_DOWN:
        case SDLK_s:
            return DesktopAction::EngineOff;
        case SDLK_ESCAPE:
            return DesktopAction::Escape;
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return DesktopAction::Back;
        default:
            return std::nullopt;
    }
}

// Gives the first accelerometer that opens, passing over any that fail. Null leaves tilting to the
// keys.
_SDL_Sensor* openAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) {
        return nullptr;
    }
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            if (SDL_Sensor* sensor = SDL_SensorOpen(i)) {
                return sensor;
            }
        }
    }
    return nullptr;
}

}  // namespace

SdlInput::SdlInput(std::shared_ptr<platform::Stage> stage,
                   std::shared_ptr<platform::Accelerometer> accelerometer)
    : _stage(std::move(stage)), _accelerometer(std::move(accelerometer)), _sensor(openAccelerometer()) {}

SdlInput::~SdlInput() {
    if (_sensor != nullptr) {
        SDL_SensorClose(_sensor);
    }
}

// Reading clears the flag, so several size changes in one pump lead to a single new layout.
bool SdlInput::takeResized() {
    const bool resized = _resized;
    _resized = false;
    return resized;
}

bool SdlInput::takeExposed() {
    const bool exposed = _exposed;
    _exposed = false;
    return exposed;
}

void SdlInput::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
    }
    // Reported on each pump, key or no key, so that letting go of the keys levels the device
    // again. With a real sensor open this is left out, or the keys' tilt would overwrite its
    // readings.
    if (_sensor == nullptr && !_tiltElsewhere && _accelerometer) {
        _accelerometer->report(_controls.tilt());
    }
}

void SdlInput::handle(const SDL_Event& event) {
    platform::Stage& stage = *_stage;
    switch (event.type) {
        case SDL_QUIT:
            _quit = true;
            break;
        // A renderer reset can lose what was drawn, so it is treated like an exposed window and
        // the next frame is drawn afresh.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            _exposed = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                _resized = true;
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                _exposed = true;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                setFocus(false);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                setFocus(true);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can repeat touches as mouse events; without this test one touch would reach the
            // stage as two fingers.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                const platform::Point p = _box.fromWindow(
                    {static_cast<double>(event.button.x), static_cast<double>(event.button.y)});
                // Remembered so that later motion can be told apart: a drag with the button down,
                // a hover without it.
                _mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
                if (_mouseDown) {
                    stage.fingerDown(kMouseFinger, p.x, p.y);
                } else {
                    stage.fingerUp(kMouseFinger, p.x, p.y);
                }
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                const platform::Point p = _box.fromWindow(
                    {static_cast<double>(event.motion.x), static_cast<double>(event.motion.y)});
                if (_mouseDown) {
                    stage.fingerMove(kMouseFinger, p.x, p.y);
                } else {
                    stage.hover(p.x, p.y);
                }
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const platform::Point p = _box.fromNormalized({event.tfinger.x, event.tfinger.y});
            // The stage takes plain int ids, while SDL's finger ids are 64 bits wide, so each is
            // mapped to a small one of our own.
            const int id = _fingers.take(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                stage.fingerDown(id, p.x, p.y);
            } else if (event.type == SDL_FINGERMOTION) {
                stage.fingerMove(id, p.x, p.y);
            } else {
                stage.fingerUp(id, p.x, p.y);
                // Released only after `fingerUp` has used the id, which must stay the same from
                // touch to lift.
                _fingers.release(event.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event, event.type == SDL_KEYDOWN);
            break;
        case SDL_SENSORUPDATE:
            if (_accelerometer) {
                const float* g = event.sensor.data;
                // SDL gives metres per second squared and the accelerometer is given multiples of
                // gravity, so 9.80665 on an axis is reported as 1.
                _accelerometer->report(
                    {g[0] / SDL_STANDARD_GRAVITY, g[1] / SDL_STANDARD_GRAVITY, g[2] / SDL_STANDARD_GRAVITY});
            }
            break;
        default:
            break;
    }
}

void SdlInput::handleKey(const SDL_Event& event, bool down) {
    const std::optional<DesktopAction> action = actionOf(event.key.keysym.sym);
    // A key held down makes SDL repeat its press; the repeats are dropped so that the stage gets
    // one `keyDown` per press.
    if (!action || event.key.repeat != 0) {
        return;
    }
    const int key = event.key.keysym.sym;
    switch (*action) {
        case DesktopAction::Escape:
        case DesktopAction::Back: {
            const platform::Key deviceKey =
                *action == DesktopAction::Escape ? platform::Key::Escape : platform::Key::Back;
            if (!down) {
                _stage->keyUp(deviceKey, platform::KeyboardEvent::codeOf(deviceKey));
                break;
            }
            // The back key's default action is leaving the app, unless the game prevented it.
            const bool unhandled = _stage->keyDown(deviceKey);
            // Only the back key can end the game here; an unhandled Escape has no further effect.
            if (unhandled && deviceKey == platform::Key::Back) {
                _quit = true;
            }
            break;
        }
        case DesktopAction::Boost:
        case DesktopAction::EngineOff: {
            // Several keys share an action, so the state is compared before and after. If Space
            // goes down while W already holds the boost, the state stays held and no second touch
            // is made.
            const bool wasHeld = _controls.held(*action);
            if (down) {
                _controls.press(key, *action);
            } else {
                _controls.release(key);
            }
            if (wasHeld != _controls.held(*action)) {
                holdButton(*action, !wasHeld);
            }
            break;
        }
        default:
            // Tilt keys are only recorded here; `pump` turns what is held into a reading.
            if (down) {
                _controls.press(key, *action);
            } else {
                _controls.release(key);
            }
            break;
    }
}

// Presses or lifts the on-screen button for an action with a finger reserved for it, so that keys
// go through the same touch handling as a player's finger.
void SdlInput::holdButton(DesktopAction action, bool down) {
    const int finger = action == DesktopAction::Boost ? kBoostFinger : kEngineOffFinger;
    if (!down) {
        auto held = _held.find(finger);
        if (held != _held.end()) {
            // The spot was kept in scene coordinates and is converted only now, so the finger
            // lifts from the same place in the scene even if the window was resized meanwhile. It
            // is read before the entry is erased.
            const platform::Point screen = _stage->sceneToScreen({held->second.first, held->second.second});
            _held.erase(held);
            _stage->fingerUp(finger, screen.x, screen.y);
        }
        return;
    }
    const auto button = findOnDisplay(*_stage, *DesktopControls::buttonOf(action));
    // With no such button on display the key does nothing. No entry is stored either, so its
    // release sends no `fingerUp` without a `fingerDown`.
    if (!button) {
        return;
    }
    const platform::TouchSpot spot = touchSpotOf(*_stage, *button);
    if (!spot.scene) {
        return;
    }
    _held[finger] = {spot.scene->x, spot.scene->y};
    const platform::Point screen = _stage->sceneToScreen(*spot.scene);
    _stage->fingerDown(finger, screen.x, screen.y);
}

void SdlInput::setFocus(bool focused) {
    // Repeated events for the same state stop here, so the stage hears of focus only when it
    // changes.
    if (focused == _focused) {
        return;
    }
    _focused = focused;
    if (focused) {
        _stage->focusIn();
    } else {
        _stage->focusOut();
    }
}

}  // namespace host
