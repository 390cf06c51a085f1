#include "host/web/WebHost.h"

#include <SDL.h>
#include <emscripten.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "host/sdl/FramePacer.h"
#include "host/sdl/SdlAudio.h"
#include "host/sdl/SdlFontEngine.h"
#include "host/sdl/SdlInput.h"
#include "host/sdl/SdlLibraries.h"
#include "host/sdl/SdlRenderDevice.h"
#include "host/sdl/SdlServices.h"
#include "host/sdl/SdlWindow.h"
#include "host/web/WebBrowser.h"
#include "host/web/WebDriver.h"
#include "host/web/WebMotion.h"
#include "host/web/WebPage.h"
#include "host/web/WebSaves.h"
#include "platform/app/Application.h"
#include "platform/app/DisplayPath.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/RunAssets.h"
#include "platform/app/RunState.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Run.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/sound/SoundMixer.h"

namespace host {

namespace {

constexpr const char* kTitle = "Velmorra";
/// The page's file system: the packed assets, and the folder the browser keeps.
constexpr const char* kAssetFolder = "/assets";
constexpr const char* kSaveFolder = "/saves";
/// An animation frame this close to a game frame's time runs it: the browser's frames come a refresh
/// apart (16.7 ms at 60 Hz) with some jitter, and the game frame goes to the nearest one.
constexpr FramePacer::Duration kFrameSlack = std::chrono::milliseconds(4);
constexpr double kNanosPerMilli = 1e6;

/// The game on the page, from the first animation frame to the page's end.
class WebHost {
  public:
    /// "" when the page is ready, else why not.
    std::string setUp();
    void animationFrame();

  private:
    /// Once the saves are loaded: the device, then the game.
    void startGame();
    void input();
    void layout();
    void firstGesture();
    void visibility(bool shown);
    bool back();
    std::string spot(const std::string& path, platform::Point& pixel);

    // Made in this order and gone in the reverse: SDL outlives the run, the run everything in it.
    SdlLibraries _libraries;
    platform::Run _run;
    std::unique_ptr<SdlAudio> _audio;
    std::unique_ptr<SdlWindow> _window;
    std::shared_ptr<platform::Stage> _stage;
    std::unique_ptr<SdlRenderDevice> _renderer;
    std::unique_ptr<SdlInput> _input;
    std::shared_ptr<SdlSystem> _system;
    std::unique_ptr<platform::Application> _application;
    std::unique_ptr<platform::FrameLoop> _loop;
    FramePacer _pacer{0.0};
    std::unique_ptr<WebMotion> _motion;
    std::unique_ptr<WebPage> _page;
    std::unique_ptr<WebDriver> _driver;
    bool _ended = false;
};

std::string WebHost::setUp() {
    if (!_libraries.ok()) {
        return _libraries.error();
    }
    loadSaves(kSaveFolder);
    // Sound waits for the first touch: browsers start it only then.
    _audio = std::make_unique<SdlAudio>(_run.single<platform::SoundMixer>(), SdlAudio::Opening::WhenAsked);
    const std::filesystem::path assets = platform::findAssetFolder({kAssetFolder});
    if (assets.empty()) {
        return "the page holds no assets";
    }
    if (std::string why = platform::loadRunAssets(assets, platform::SoundCache::Ahead::atOnce);
        !why.empty()) {
        return why;
    }
    _window = std::make_unique<SdlWindow>(kTitle, false);
    if (!_window->ok()) {
        return _window->error();
    }
    const std::string font = platform::AssetLibrary::instance().fontPath().string();
    auto fonts = std::make_shared<SdlFontEngine>(font);
    if (!fonts->ok()) {
        return "cannot read the game's font " + font;
    }
    platform::FontEngine::install(fonts);
    _stage = std::make_shared<platform::Stage>();
    _renderer = std::make_unique<SdlRenderDevice>(_window->renderer(), PictureReader::Reading::BetweenFrames);
    _motion = std::make_unique<WebMotion>();
    _page = std::make_unique<WebPage>(WebPage::Handlers{
        [this] { firstGesture(); }, [this](bool shown) { visibility(shown); }, [this] { return back(); }});
    return {};
}

void WebHost::startGame() {
    platform::Device& device = platform::Device::current();
    device.records =
        std::make_shared<platform::RecordStore>(std::make_shared<KeptRecordBackend>(kSaveFolder));
    device.info = sdlDeviceInfo();
    device.accelerometer = std::make_shared<platform::Accelerometer>(true);
    _system = std::make_shared<SdlSystem>();
    device.system = _system;
    device.alerts = std::make_shared<SdlAlerts>();
    device.browser = std::make_shared<WebBrowser>();

    _input = std::make_unique<SdlInput>(_stage, device.accelerometer);
    layout();
    _application = velmorra::createApplication();
    _application->start(*_stage);
    _loop = std::make_unique<platform::FrameLoop>(_stage);
    _loop->setInputSource([this] { input(); });
    _driver = std::make_unique<WebDriver>(WebDriver::Sources{
        [this] { return platform::runState(_loop->frameCount()).dump(); },
        [this](const std::string& path, platform::Point& pixel) { return spot(path, pixel); }});
}

void WebHost::animationFrame() {
    if (_ended) {
        return;
    }
    if (!_loop) {
        if (!savesLoaded()) {
            return;
        }
        startGame();
    }
    const auto now =
        FramePacer::Duration(static_cast<FramePacer::Duration::rep>(emscripten_get_now() * kNanosPerMilli));
    if (_pacer.waitBefore(now) > kFrameSlack) {
        return;
    }
    _pacer.frameStarted(now);
    _renderer->beginFrame();
    _loop->runFrame(_renderer.get());
    _audio->feed();
    _renderer->present();
    if (_system->exitRequested()) {
        // A page cannot close itself: the game ends and its last picture stays.
        _ended = true;
        _application->quit();
        platform::Device::current().records->flushPending();
        emscripten_cancel_main_loop();
    }
}

void WebHost::input() {
    // Motion events, once they come, take over from the tilt keys.
    const std::optional<platform::Acceleration>& reading = _motion->latest();
    if (reading) {
        _input->tiltFromElsewhere();
    }
    _input->pump();
    if (_input->takeResized()) {
        layout();
    }
    if (reading) {
        platform::Device::current().accelerometer->report(*reading);
    }
}

void WebHost::layout() {
    const Letterbox box = _window->letterbox();
    _renderer->setArea(box.area());
    _input->setLetterbox(box);
    _stage->setScreenSize(static_cast<int>(box.area().width), static_cast<int>(box.area().height));
}

void WebHost::firstGesture() {
    _audio->open();
    WebMotion::askLeave();
}

void WebHost::visibility(bool shown) {
    // A hidden page gets no animation frames, so the game hears of it at once, between frames.
    if (!_input) {
        return;
    }
    _input->setFocus(shown);
    if (!shown) {
        // The browser may end a hidden page without a word.
        platform::Device::current().records->flushPending();
    }
}

bool WebHost::back() {
    if (!_stage || !_loop) {
        return true;
    }
    const bool unhandled = _stage->keyDown(platform::Key::Back);
    _stage->keyUp(platform::Key::Back, platform::KeyboardEvent::codeOf(platform::Key::Back));
    return !unhandled;
}

std::string WebHost::spot(const std::string& path, platform::Point& pixel) {
    const std::shared_ptr<platform::DisplayObject> object = platform::findOnDisplay(*_stage, path);
    if (!object) {
        return path + " is not on the display";
    }
    const platform::TouchSpot touch = platform::touchSpotOf(*_stage, *object);
    if (!touch.scene) {
        return path + " is " + touch.error;
    }
    const platform::Point screen = _stage->sceneToScreen(*touch.scene);
    const platform::Rect& area = _window->letterbox().area();
    pixel = {area.x + screen.x, area.y + screen.y};
    return {};
}

WebHost& theHost() {
    // The page lives on after main returns, and the host with it.
    static WebHost host;
    return host;
}

void onAnimationFrame(void*) {
    theHost().animationFrame();
}

}  // namespace

void runWebHost() {
    WebHost& host = theHost();
    if (const std::string why = host.setUp(); !why.empty()) {
        std::fprintf(stderr, "velmorra: %s\n", why.c_str());
        return;
    }
    emscripten_set_main_loop_arg(onAnimationFrame, nullptr, 0, EM_FALSE);
}

}  // namespace host
