/*
 * Brings the game up step by step, runs its frame loop and shuts it down. Libraries, folders,
 * assets, window and font are each checked in turn, and the first failure prints one line and
 * returns 1. What the run needs lives in local variables, so their order matters: each is
 * destroyed before those declared above it. In the loop a frame takes input, draws the stage,
 * feeds the sound and presents, until the player or the game asks to leave.
 */
#include "host/sdl/SdlHost.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "host/sdl/FramePacer.h"
#include "host/sdl/SdlAudio.h"
#include "host/sdl/SdlFontEngine.h"
#include "host/sdl/SdlInput.h"
#include "host/sdl/SdlLibraries.h"
#include "host/sdl/SdlRenderDevice.h"
#include "host/sdl/SdlServices.h"
#include "host/sdl/SdlWindow.h"
#include "platform/app/Application.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/RunAssets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Run.h"
#include "platform/device/Device.h"
#include "platform/device/FileRecordBackend.h"
#include "platform/display/Stage.h"
#include "platform/sound/SoundMixer.h"

namespace host {

namespace {

constexpr const char* kTitle = "Velmorra";
constexpr const char* kOrganisation = "Velmorra";

int fail(const std::string& why) {
    std::fprintf(stderr, "velmorra: %s\n", why.c_str());
    return 1;
}

std::filesystem::path assetFolder() {
    std::filesystem::path base = ".";
    // SDL may not know the program's folder; the current folder then serves.
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    // Covers assets beside the program and an installed layout: a program in /opt/game/bin may
    // have them in /opt/game/share/velmorra/assets.
    return platform::findAssetFolder({base / "assets", base / ".." / "share" / "velmorra" / "assets"});
}

/// The save folder: the one asked for, made when missing, or the user's data folder.
std::string saveFolder(const Options& options, std::string& error) {
    if (!options.saveDir.empty()) {
        std::error_code made;
        // A folder that already exists is no error here. On a real failure the path is still
        // returned, so the caller must look at `error` before using it.
        std::filesystem::create_directories(options.saveDir, made);
        if (made) {
            error = "cannot use the save folder " + options.saveDir + ": " + made.message();
        }
        return options.saveDir;
    }
    char* path = SDL_GetPrefPath(kOrganisation, kTitle);
    if (path == nullptr) {
        error = std::string("no folder for saved games: ") + SDL_GetError();
        return {};
    }
    // Copied first, as SDL's own string is freed on the next line.
    std::string folder = path;
    SDL_free(path);
    return folder;
}

using Clock = std::chrono::steady_clock;

FramePacer::Duration sinceStart(Clock::time_point start) {
    return std::chrono::duration_cast<FramePacer::Duration>(Clock::now() - start);
}

/// The device as a desktop or phone with SDL gives it; returns the system services to watch for exit.
std::shared_ptr<SdlSystem> installDevice(const std::string& folder) {
    platform::Device& device = platform::Device::current();
    device.records =
        std::make_shared<platform::RecordStore>(std::make_shared<platform::FileRecordBackend>(folder));
    device.info = sdlDeviceInfo();
    device.accelerometer = std::make_shared<platform::Accelerometer>(true);
    // Kept under its own type as well, because the main loop asks it for `exitRequested`.
    auto system = std::make_shared<SdlSystem>();
    device.system = system;
    device.alerts = std::make_shared<SdlAlerts>();
    device.browser = std::make_shared<SdlBrowser>();
    return system;
}

// One letterbox goes to the renderer, the input and the stage together, so that touches land where
// things are drawn. Run it again whenever the window's size changes.
void layout(SdlWindow& window, SdlRenderDevice& renderer, SdlInput& input, platform::Stage& stage) {
    const Letterbox box = window.letterbox();
    renderer.setArea(box.area());
    input.setLetterbox(box);
    stage.setScreenSize(static_cast<int>(box.area().width), static_cast<int>(box.area().height));
}

}  // namespace

int runSdlHost(const Options& options) {
    SdlLibraries libraries;
    if (!libraries.ok()) {
        return fail(libraries.error());
    }
    const std::filesystem::path assets = assetFolder();
    if (assets.empty()) {
        return fail("cannot find the game's assets beside the program");
    }
    std::string error;
    const std::string folder = saveFolder(options, error);
    if (!error.empty()) {
        return fail(error);
    }

    // Declared before the audio, which takes its mixer from the current run and holds a reference
    // to it until it is destroyed.
    platform::Run run;
    // The sound device opens meanwhile, on a thread of its own.
    SdlAudio audio(platform::Run::current().single<platform::SoundMixer>());
    // Loaded before the window is made, so missing assets are reported without one opening.
    if (const std::string why = platform::loadRunAssets(assets, platform::SoundCache::Ahead::onThread);
        !why.empty()) {
        return fail(why);
    }
    SdlWindow window(kTitle, options.fullscreen);
    if (!window.ok()) {
        return fail(window.error());
    }
    auto fonts = std::make_shared<SdlFontEngine>(platform::AssetLibrary::instance().fontPath().string());
    if (!fonts->ok()) {
        return fail("cannot read the game's font " + platform::AssetLibrary::instance().fontPath().string());
    }
    platform::FontEngine::install(fonts);
    const std::shared_ptr<SdlSystem> system = installDevice(folder);

    auto stage = std::make_shared<platform::Stage>();
    SdlRenderDevice renderer(window.renderer());
    SdlInput input(stage, platform::Device::current().accelerometer);
    // Done before the application starts, so that it finds the stage at its real size.
    layout(window, renderer, input, *stage);

    std::unique_ptr<platform::Application> application = velmorra::createApplication();
    application->start(*stage);

    platform::FrameLoop loop(stage);
    // Handles waiting events and then any change they brought to the window. A resized or exposed
    // window needs drawing again even when nothing on the stage has moved.
    loop.setInputSource([&] {
        input.pump();
        if (input.takeResized()) {
            layout(window, renderer, input, *stage);
            renderer.redrawNext();
        }
        if (input.takeExposed()) {
            renderer.redrawNext();
        }
    });
    // Zero tells the pacer there is no vsync rate to go by.
    FramePacer pacer(window.vsync() ? window.refreshRate() : 0.0);
    const Clock::time_point start = Clock::now();
    while (!input.quitRequested() && !system->exitRequested()) {
        if (const FramePacer::Duration wait = pacer.waitBefore(sinceStart(start)); wait > wait.zero()) {
            std::this_thread::sleep_for(wait);
        }
        // Timed after the sleep, so the pacer is given the moment the frame really began.
        pacer.frameStarted(sinceStart(start));
        renderer.beginFrame();
        loop.runFrame(&renderer);
        // Fed before presenting, which can block for the display, and also on frames that present
        // nothing.
        audio.feed();
        const FramePacer::Duration began = sinceStart(start);
        // Only a frame that was really presented gives the pacer a duration to learn from.
        if (renderer.present()) {
            pacer.presented(began, sinceStart(start));
        }
    }
    // Quitting comes before the flush, so records the application changes as it quits are written
    // too.
    application->quit();
    platform::Device::current().records->flushPending();
    return 0;
}

}  // namespace host
