#include <SDL.h>
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "DriverLeaksIgnored.h"
#include "host/DemoApplication.h"
#include "host/sdl/SdlFontEngine.h"
#include "host/sdl/SdlInput.h"
#include "host/sdl/SdlLibraries.h"
#include "host/sdl/SdlRenderDevice.h"
#include "host/sdl/SdlWindow.h"
#include "platform/app/FrameLoop.h"
#include "platform/core/Run.h"

extern char** environ;

namespace host {
namespace {

/// An X server for the test: the one in DISPLAY, or, when there is none or the test needs a server to
/// itself (no window manager, no other client's windows), an Xvfb started here on the given display
/// number, stopped at the end.
class XServer {
  public:
    enum class Use { AnyServer, OwnServer };

    explicit XServer(Use use = Use::AnyServer, int number = 97) {
        const char* current = std::getenv("DISPLAY");
        if (current != nullptr && use == Use::AnyServer) {
            _ready = true;
            return;
        }
        if (current != nullptr) {
            _previousDisplay = current;
        }
        std::string display = ":" + std::to_string(number);
        const std::filesystem::path socket = "/tmp/.X11-unix/X" + std::to_string(number);
        char program[] = "Xvfb";
        char screen[] = "-screen";
        char zero[] = "0";
        char size[] = "1280x1024x24";
        char* argv[] = {program, display.data(), screen, zero, size, nullptr};
        if (posix_spawnp(&_pid, "Xvfb", nullptr, nullptr, argv, environ) != 0) {
            _pid = 0;
            return;
        }
        for (int attempt = 0; attempt < 100 && !std::filesystem::exists(socket); ++attempt) {
            usleep(50000);
        }
        _ready = std::filesystem::exists(socket);
        setenv("DISPLAY", display.c_str(), 1);
    }
    ~XServer() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
            if (_previousDisplay.empty()) {
                unsetenv("DISPLAY");
            } else {
                setenv("DISPLAY", _previousDisplay.c_str(), 1);
            }
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    bool ready() const { return _ready; }

  private:
    pid_t _pid = 0;
    bool _ready = false;
    std::string _previousDisplay;
};

/// Counts pixels of the screen near a colour.
int countNear(const std::vector<std::uint8_t>& rgba, int r, int g, int b) {
    int found = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        if (std::abs(rgba[i] - r) < 24 && std::abs(rgba[i + 1] - g) < 24 && std::abs(rgba[i + 2] - b) < 24) {
            ++found;
        }
    }
    return found;
}

TEST(WindowTest, ANestedTweenedClipWithTextShowsInARealWindowAndAnswersAClick) {
    XServer x;
    if (!x.ready()) {
        GTEST_SKIP() << "no X server: set DISPLAY or install Xvfb (xvfb-run runs this test in CI)";
    }
    [[maybe_unused]] DriverLeaksIgnored driverLeaks;
    SdlLibraries libraries;
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    SdlWindow window("test", false);
    ASSERT_TRUE(window.ok()) << window.error();
    platform::Run run;
    platform::FontEngine::install(
        std::make_shared<SdlFontEngine>(std::string(VELMORRA_ASSET_DIR) + "/fonts/Play-Bold.ttf"));

    auto stage = std::make_shared<platform::Stage>();
    SdlRenderDevice renderer(window.renderer());
    SdlInput input(stage, nullptr);
    const Letterbox box = window.letterbox();
    renderer.setArea(box.area());
    input.setLetterbox(box);
    stage->setScreenSize(static_cast<int>(box.area().width), static_cast<int>(box.area().height));
    testing::DemoApplication app;
    app.start(*stage);
    platform::FrameLoop loop(stage);
    loop.setInputSource([&] { input.pump(); });

    for (int frame = 0; frame < 12; ++frame) {
        renderer.beginFrame();
        loop.runFrame(&renderer);
        if (frame < 11) {
            renderer.present();
        }
    }
    const std::vector<std::uint8_t> pixels = renderer.readPixels();
    renderer.present();
    // The box (coral) and the label (cream) are both on the screen.
    EXPECT_GT(countNear(pixels, 0xF2, 0x59, 0x4B), 1000);
    EXPECT_GT(countNear(pixels, 0xFF, 0xF4, 0xE0), 20);
    // The tween has carried the box on from where it started.
    const auto moved = app.clip()->descendant<platform::DisplayObject>("mover.box");
    ASSERT_TRUE(moved);
    EXPECT_GT(moved->x(), 0.0);
    const platform::Point boxCentre = moved->localToGlobal({50, 50});

    // A real click through the X server, at the box's centre in window units.
    const platform::Rect area = box.area();
    const double pixelsPerUnit = box.fromWindow({1, 0}).x - box.fromWindow({0, 0}).x;
    const platform::Point origin = window.origin();
    const int clickX =
        static_cast<int>(origin.x + (area.x + boxCentre.x * area.width / 480.0) / pixelsPerUnit);
    const int clickY =
        static_cast<int>(origin.y + (area.y + boxCentre.y * area.height / 800.0) / pixelsPerUnit);
    const std::string command =
        "xdotool mousemove --sync " + std::to_string(clickX) + " " + std::to_string(clickY) + " click 1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (int frame = 0; frame < 300 && app.clicks == 0; ++frame) {
        loop.runFrame(nullptr);
        usleep(10000);
    }
    EXPECT_EQ(app.clicks, 1);
}

/// The size of the window titled `title` as the X server has it, from `xwininfo`; 0 by 0 when there is
/// no such window.
std::pair<int, int> serverWindowSize(const std::string& title) {
    std::pair<int, int> size{0, 0};
    const std::string command = "xwininfo -name '" + title + "' 2> /dev/null";
    FILE* answer = popen(command.c_str(), "r");
    if (answer == nullptr) {
        return size;
    }
    char line[256];
    while (std::fgets(line, sizeof line, answer) != nullptr) {
        std::sscanf(line, " Width: %d", &size.first);
        std::sscanf(line, " Height: %d", &size.second);
    }
    pclose(answer);
    return size;
}

TEST(WindowTest, AskedForTheWholeScreenWithoutAWindowManagerItLaysOutForTheWindowItHas) {
    // A server of its own: no window manager to grant the request, no other test's window under it.
    XServer x(XServer::Use::OwnServer, 98);
    if (!x.ready()) {
        GTEST_SKIP() << "no Xvfb to start";
    }
    [[maybe_unused]] DriverLeaksIgnored driverLeaks;
    SdlLibraries libraries;
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    const std::string title = "whole-screen test";
    SdlWindow window(title, true);
    ASSERT_TRUE(window.ok()) << window.error();
    // Long enough for any answer to the request to arrive; a resize would be followed like any other.
    platform::Run run;
    auto stage = std::make_shared<platform::Stage>();
    SdlInput input(stage, nullptr);
    for (int i = 0; i < 20; ++i) {
        input.pump();
        usleep(25000);
    }
    const auto [width, height] = serverWindowSize(title);
    ASSERT_GT(width, 0);
    // The screen area the game draws in and takes clicks by is the largest that fits the real window.
    const Letterbox real(width, height, width, height);
    EXPECT_EQ(window.letterbox().area(), real.area())
        << "the X server's window is " << width << " by " << height;
}

/// SDL moves a finger's place into the renderer's viewport as the event comes in; between frames the
/// whole window is in force, so that the place stays a fraction of the window as the input expects.
TEST(WindowTest, AFingerBetweenFramesIsAFractionOfTheWholeWindow) {
    XServer x;
    if (!x.ready()) {
        GTEST_SKIP() << "no X server: set DISPLAY or install Xvfb (xvfb-run runs this test in CI)";
    }
    [[maybe_unused]] DriverLeaksIgnored driverLeaks;
    SdlLibraries libraries;
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    SdlWindow window("test", false);
    ASSERT_TRUE(window.ok()) << window.error();
    SdlRenderDevice renderer(window.renderer());
    // A screen area well inside the window, as a letterbox gives on a tall one.
    const Letterbox box = window.letterbox();
    renderer.setArea({box.area().x + 10, box.area().y + 40, box.area().width / 2, box.area().height / 2});
    renderer.beginFrame();
    renderer.present();

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.windowID = SDL_GetWindowID(window.window());
    finger.tfinger.x = 0.5F;
    finger.tfinger.y = 0.05F;
    ASSERT_EQ(SDL_PushEvent(&finger), 1) << SDL_GetError();
    SDL_Event read{};
    bool found = false;
    while (!found && SDL_PollEvent(&read) != 0) {
        found = read.type == SDL_FINGERDOWN;
    }
    ASSERT_TRUE(found);
    EXPECT_FLOAT_EQ(read.tfinger.x, 0.5F);
    EXPECT_FLOAT_EQ(read.tfinger.y, 0.05F);
}

}  // namespace
}  // namespace host

// The system's message bus and GL drivers, which SDL loads for a real window, keep allocations past
// exit; they are not the game's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libGLX_mesa.so\nleak:dri.so\nleak:libX11.so\n";
}
