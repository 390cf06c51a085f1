/*
 * Renders a stage into a hidden window, either to save it as a PNG or just to draw it. `shoot` and
 * `draw` both begin with `open`, which sets up video on first use and keeps it for later frames of
 * the same size. Failures come back as text, and an empty string means success.
 */
#include "host/sdl/OffscreenCamera.h"

#include <SDL.h>
#include <SDL_image.h>

#include "host/sdl/SdlRenderDevice.h"
#include "platform/display/Stage.h"

namespace host {

struct OffscreenCamera::Video {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderDevice> device;
    int width = 0;
    int height = 0;

    // Order matters: the device goes before the renderer it was given, the renderer before its
    // window, and the video subsystem last. A `Video` is made only after that subsystem started,
    // so the quit here matches one successful init.
    ~Video() {
        device.reset();
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

OffscreenCamera::OffscreenCamera() = default;
OffscreenCamera::~OffscreenCamera() = default;

std::string OffscreenCamera::open(int width, int height) {
    if (_video) {
        return _video->width == width && _video->height == height ? "" : "the screen changed size";
    }
    // The hint must be set before the init, which is when SDL chooses its video driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return std::string("no offscreen video: ") + SDL_GetError();
    }
    _video = std::make_unique<Video>();
    _video->width = width;
    _video->height = height;
    _video->window = SDL_CreateWindow("shot", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    if (_video->window != nullptr) {
        _video->renderer = SDL_CreateRenderer(_video->window, -1, SDL_RENDERER_ACCELERATED);
        // Without an accelerated renderer, whatever SDL can offer will do.
        if (_video->renderer == nullptr) {
            _video->renderer = SDL_CreateRenderer(_video->window, -1, 0);
        }
    }
    // Also catches a window that failed, since the renderer then stays null. The error text is
    // copied before teardown, whose SDL calls could replace it, and the reset lets a later call
    // try again.
    if (_video->renderer == nullptr) {
        std::string why = std::string("no offscreen renderer: ") + SDL_GetError();
        _video.reset();
        return why;
    }
    _video->device = std::make_unique<SdlRenderDevice>(_video->renderer);
    _video->device->setArea({0, 0, static_cast<double>(width), static_cast<double>(height)});
    return {};
}

std::string OffscreenCamera::shoot(platform::Stage& stage, const std::string& file) {
    if (std::string why = open(stage.screenWidth(), stage.screenHeight()); !why.empty()) {
        return why;
    }
    _video->device->beginFrame();
    stage.render(*_video->device);
    _video->device->flush();
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, _video->width, _video->height, 32, SDL_PIXELFORMAT_RGBA32);
    if (picture == nullptr) {
        return SDL_GetError();
    }
    std::string why;
    // Pixels are read before presenting, because SDL does not promise the back buffer's contents
    // afterwards.
    if (SDL_RenderReadPixels(_video->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels,
                             picture->pitch) != 0) {
        why = std::string("cannot read the picture: ") + SDL_GetError();
    } else if (IMG_SavePNG(picture, file.c_str()) != 0) {
        why = "cannot write " + file + ": " + IMG_GetError();
    }
    SDL_FreeSurface(picture);
    // Presenting ends the frame, so the next shot starts clean.
    _video->device->present();
    return why;
}

// Before the first successful `open` the figures are all zero.
FrameFigures OffscreenCamera::lastFrame() const {
    return _video ? _video->device->lastFrame() : FrameFigures{};
}

std::string OffscreenCamera::draw(platform::Stage& stage) {
    if (std::string why = open(stage.screenWidth(), stage.screenHeight()); !why.empty()) {
        return why;
    }
    _video->device->beginFrame();
    stage.render(*_video->device);
    _video->device->present();
    return {};
}

}  // namespace host
