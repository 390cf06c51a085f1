#include "host/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace host {

namespace {
/// SDL falls back to drivers that show nothing when there is no display; a window there would be
/// invisible, so they count only when asked for by name.
bool realDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) {
        return false;
    }
    const std::string name = driver;
    const bool invisible = name == "offscreen" || name == "dummy" || name == "evdev";
    return !invisible || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}
}  // namespace

SdlLibraries::SdlLibraries(bool video) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    if (SDL_Init(video ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0) != 0) {
        _error = std::string("no display: ") + SDL_GetError();
        return;
    }
    if (video && !realDisplay()) {
        _error = "no display";
        return;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        _error = std::string("cannot read PNG pictures: ") + IMG_GetError();
        return;
    }
    _image = true;
    if (TTF_Init() != 0) {
        _error = std::string("cannot draw text: ") + TTF_GetError();
        return;
    }
    _text = true;
    _ok = true;
}

SdlLibraries::~SdlLibraries() {
    if (_text) {
        TTF_Quit();
    }
    if (_image) {
        IMG_Quit();
    }
    SDL_Quit();
}

}  // namespace host
