#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "host/sdl/DesktopControls.h"
#include "host/sdl/Letterbox.h"
#include "host/sdl/TouchIds.h"

union SDL_Event;
struct _SDL_Sensor;

namespace platform {
class Accelerometer;
class Stage;
}  // namespace platform

namespace host {

/// Turns SDL's events into the phone the game expects: touches and the mouse as fingers, the sensor
/// (or the tilt keys) as the accelerometer, keys as the device's keys, window focus as the app's focus.
class SdlInput {
  public:
    SdlInput(std::shared_ptr<platform::Stage> stage, std::shared_ptr<platform::Accelerometer> accelerometer);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Whether a real accelerometer was found (else the tilt keys stand in for it).
    bool hasSensor() const { return _sensor != nullptr; }
    /// The window's screen area changed.
    void setLetterbox(const Letterbox& box) { _box = box; }

    /// Handles every waiting event; then, without a sensor, reports the keys' tilt.
    void pump();
    /// A host that reads the device's tilt from elsewhere says so once readings come, and the tilt keys
    /// stop standing in: two readings a frame would fight.
    void tiltFromElsewhere() { _tiltElsewhere = true; }
    /// The player closed the window, or the back key went unhandled.
    bool quitRequested() const { return _quit; }
    /// The window changed size since the last call.
    bool takeResized();
    /// Whether the window's picture was lost (exposed, or the renderer's targets reset) since last asked.
    bool takeExposed();
    /// The app gains or loses focus; a host whose windowing reports it apart from SDL calls this.
    /// Telling the game twice the same changes nothing.
    void setFocus(bool focused);

  private:
    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event, bool down);
    void holdButton(DesktopAction action, bool down);

    std::shared_ptr<platform::Stage> _stage;
    std::shared_ptr<platform::Accelerometer> _accelerometer;
    Letterbox _box{1, 1, 1, 1};
    DesktopControls _controls;
    _SDL_Sensor* _sensor = nullptr;
    TouchIds _fingers{kFirstTouchFinger};
    /// The scene points where the held touch buttons were pressed, by the finger that holds them.
    std::map<int, std::pair<double, double>> _held;
    bool _mouseDown = false;
    bool _focused = true;
    bool _quit = false;
    bool _resized = false;
    bool _exposed = false;
    bool _tiltElsewhere = false;

    static constexpr int kMouseFinger = 0;
    static constexpr int kBoostFinger = 1001;
    static constexpr int kEngineOffFinger = 1002;
    static constexpr int kFirstTouchFinger = 1;
};

}  // namespace host
