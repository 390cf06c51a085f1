/*
 * Sets up a hidden window, a renderer and a render device for each drawing test, and takes them
 * down again in an order that respects who uses whom. A test adds pictures to the stage and then
 * draws it, either to learn whether the frame was presented or to read its pixels back.
 */
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DriverLeaksIgnored.h"
#include "host/sdl/SdlFontEngine.h"
#include "host/sdl/SdlLibraries.h"
#include "host/sdl/SdlRenderDevice.h"
#include "platform/core/Run.h"
#include "platform/display/Stage.h"

namespace host {

/// A stage of the scene's size drawn through the real renderer on SDL's offscreen driver.
class OffscreenDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(_libraries.ok()) << _libraries.error();
        // SDL picks its video driver when the subsystem starts, so the hint has to come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        _window = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        ASSERT_NE(_window, nullptr) << SDL_GetError();
        _renderer = SDL_CreateRenderer(_window, -1, 0);
        ASSERT_NE(_renderer, nullptr) << SDL_GetError();
        device = std::make_unique<SdlRenderDevice>(_renderer);
        device->setArea({0, 0, kWidth, kHeight});
        platform::FontEngine::install(
            std::make_shared<SdlFontEngine>(std::string(VELMORRA_ASSET_DIR) + "/fonts/Play-Bold.ttf"));
    }

    void TearDown() override {
        // The stage and the device go before the renderer and window that they were drawn with.
        stage.reset();
        run.reset();
        device.reset();
        // GoogleTest calls this even when an assertion cut SetUp short, so the renderer or the
        // window may never have been made.
        if (_renderer != nullptr) {
            SDL_DestroyRenderer(_renderer);
        }
        if (_window != nullptr) {
            SDL_DestroyWindow(_window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// Draws one frame of the stage; whether it was presented.
    bool frame() {
        device->beginFrame();
        stage->render(*device);
        return device->present();
    }

    /// The screen as the frame now being drawn paints it, RGBA rows top to bottom.
    std::vector<std::uint8_t> pixels() {
        device->beginFrame();
        stage->render(*device);
        // Read before presenting, since SDL does not promise what the back buffer holds
        // afterwards.
        std::vector<std::uint8_t> read = device->readPixels();
        device->present();
        return read;
    }

    SDL_Renderer* renderer() const { return _renderer; }

    static constexpr int kWidth = 480;
    static constexpr int kHeight = 800;

    // Members are destroyed in reverse order, so being declared first this outlives the others,
    // and the leak check is off for all of their lives. Without the address sanitizer the class is
    // empty, hence the attribute.
    [[maybe_unused]] DriverLeaksIgnored _driverLeaks;
    // Declared before the stage and the device so that the libraries are still loaded when those
    // go.
    SdlLibraries _libraries{false};
    std::unique_ptr<platform::Run> run = std::make_unique<platform::Run>();
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::unique_ptr<SdlRenderDevice> device;

  private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

}  // namespace host
