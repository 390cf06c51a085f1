#include "host/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

namespace host {

namespace {
/// The share of the desktop's height the window takes at first, leaving room for the system's bars.
constexpr double kDesktopShare = 0.92;
constexpr int kFallbackWidth = 480;
constexpr int kFallbackHeight = 800;

/// The size the window opens at when it is to fill the screen: the whole display. A window manager
/// may grant the request, refuse it and resize the window (which arrives as a resize), or be missing;
/// in each case the window's real size is then the one the game lays itself out for.
SDL_Rect wholeScreen() {
    SDL_Rect display{0, 0, kFallbackWidth, kFallbackHeight};
    if (SDL_GetDisplayBounds(0, &display) != 0) {
        return {0, 0, kFallbackWidth, kFallbackHeight};
    }
    return display;
}

SDL_Rect firstSize() {
    SDL_Rect usable{0, 0, kFallbackWidth, kFallbackHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return {0, 0, kFallbackWidth, kFallbackHeight};
    }
    int height = static_cast<int>(usable.h * kDesktopShare);
    int width = height * Letterbox::kAspectWidth / Letterbox::kAspectHeight;
    if (width > usable.w) {
        width = static_cast<int>(usable.w * kDesktopShare);
        height = width * Letterbox::kAspectHeight / Letterbox::kAspectWidth;
    }
    return {0, 0, std::max(width, 1), std::max(height, 1)};
}
}  // namespace

SdlWindow::SdlWindow(const std::string& title, bool fullscreen) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        const SDL_Rect screen = wholeScreen();
        _window = SDL_CreateWindow(title.c_str(), screen.x, screen.y, screen.w, screen.h, flags);
    } else {
        const SDL_Rect size = firstSize();
        _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w,
                                   size.h, flags);
    }
    if (_window == nullptr) {
        _error = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(_window, Letterbox::kAspectWidth * 40, Letterbox::kAspectHeight * 40);
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (_renderer == nullptr) {
        _renderer = SDL_CreateRenderer(_window, -1, 0);
    }
    if (_renderer == nullptr) {
        _error = std::string("cannot draw in the window: ") + SDL_GetError();
        return;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
}

SdlWindow::~SdlWindow() {
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
}

Letterbox SdlWindow::letterbox() const {
    int pixelWidth = 0;
    int pixelHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetRendererOutputSize(_renderer, &pixelWidth, &pixelHeight);
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    return {pixelWidth, pixelHeight, windowWidth, windowHeight};
}

platform::Point SdlWindow::origin() const {
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(_window, &x, &y);
    return {static_cast<double>(x), static_cast<double>(y)};
}

double SdlWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        return 0.0;
    }
    return mode.refresh_rate;
}

}  // namespace host
