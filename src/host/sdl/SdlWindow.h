#pragma once

#include <string>

#include "host/sdl/Letterbox.h"

struct SDL_Window;
struct SDL_Renderer;

namespace host {

/// The game's window and its renderer. The window is resizable and high-DPI; its largest 3:5 area is
/// the device's screen and the rest is black bars. It opens as large as fits the desktop, or, asked for
/// the whole screen, at the display's own size.
class SdlWindow {
  public:
    SdlWindow(const std::string& title, bool fullscreen);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// False when no window or renderer could be made; `error` says why in one line.
    bool ok() const { return _renderer != nullptr; }
    const std::string& error() const { return _error; }

    SDL_Window* window() const { return _window; }
    SDL_Renderer* renderer() const { return _renderer; }
    /// The screen area as the window is now; read again after every resize.
    Letterbox letterbox() const;
    /// The window's top-left corner on the desktop, in window units.
    platform::Point origin() const;
    /// The display's refresh rate in Hz, 0 when unknown.
    double refreshRate() const;
    /// True when presenting waits for the display's refresh.
    bool vsync() const { return _vsync; }

  private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _vsync = false;
    std::string _error;
};

}  // namespace host
