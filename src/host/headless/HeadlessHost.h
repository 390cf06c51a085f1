#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Run.h"
#include "platform/device/Accelerometer.h"
#include "platform/display/KeyboardEvent.h"

namespace platform {
class Application;
class FrameLoop;
class SoundRecorder;
class Stage;
}  // namespace platform

namespace host {

class ManualCalendar;
class OffscreenCamera;
class RecordingAlerts;
class RecordingBrowser;
struct PhoneServices;
class RecordingSystem;
class SwitchedNetwork;
class TiltSteering;

/// How a headless run is set up.
struct HeadlessOptions {
    /// Where the records live; empty makes a fresh temporary folder, removed at the end.
    std::filesystem::path saveDir;
    std::uint64_t seed = 20261229;
    /// The processor the device reports; "ARM" makes it a phone, whose native services are stand-ins.
    std::string arch = "x86_64";
    /// The laid-out asset tree (the folder of manifest.json).
    std::filesystem::path assets;
    /// A challenges table read in place of the embedded one; empty keeps the embedded one.
    std::filesystem::path challenges;
};

/// The whole game with no window, no clock and no speaker: every frame is exactly one tick, the stage's
/// screen is the 480 by 800 scene itself, sound is mixed at the frames' pace and heard by nobody, and the
/// device's services are stand-ins that log every call and let a driver deliver their events. Input
/// arrives between frames, as on a device. Pictures are taken through the real renderer, offscreen.
class HeadlessHost {
  public:
    using Json = nlohmann::ordered_json;

    explicit HeadlessHost(const HeadlessOptions& options);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    /// "" when the run is ready, else why it is not, in one line.
    const std::string& error() const { return _error; }

    /// Starts the game (or, in tests, an application of their own).
    void start(std::unique_ptr<platform::Application> application);
    /// The player closes the game: the application hears it once.
    void quit();

    void runFrames(int count);
    std::int64_t frameCount() const;
    bool exitRequested() const;

    // Input. The ones that name a display path answer "" or why no finger could be put there.
    std::string tap(const std::string& path);
    std::string press(const std::string& path);
    std::string release(const std::string& path);
    /// A tap at a point of the scene, then one frame.
    void tapAt(double x, double y);
    void tilt(platform::Acceleration reading);
    /// From the next frame on, tilts the device each frame to keep the rocket's nose at `heading`
    /// degrees; null stops and holds the device level.
    void steer(std::optional<double> heading);
    void key(platform::Key key);
    void focus(bool in);

    /// The state the test driver reads: the frame, the game's fields, the sounds playing, the calls made.
    Json state();
    /// Every symbol of the asset library, sounds included.
    std::vector<std::string> symbols() const;
    /// Writes the current picture as PNG; "" or why it failed.
    std::string shot(const std::string& file);

    platform::Stage& stage() const { return *_stage; }
    RecordingAlerts& alerts() const { return *_alerts; }
    RecordingBrowser& browser() const { return *_browser; }
    SwitchedNetwork& network() const { return *_network; }
    ManualCalendar& calendar() const { return *_calendar; }
    RecordingSystem& system() const { return *_system; }
    /// The phone's outside networks; null unless the device is a phone ("ARM").
    PhoneServices* phone() const { return _phone.get(); }

  private:
    struct Spot {
        int finger;
        double x;
        double y;
    };
    std::optional<Spot> spotOf(const std::string& path, std::string& error);
    void setUp(const HeadlessOptions& options);
    void steerOnce();

    platform::Run _run;
    std::string _error;
    std::filesystem::path _temporaryFolder;
    std::shared_ptr<platform::Stage> _stage;
    std::unique_ptr<platform::FrameLoop> _loop;
    std::unique_ptr<platform::SoundRecorder> _speaker;
    std::unique_ptr<platform::Application> _application;
    std::shared_ptr<RecordingAlerts> _alerts;
    std::shared_ptr<RecordingBrowser> _browser;
    std::shared_ptr<RecordingSystem> _system;
    std::shared_ptr<SwitchedNetwork> _network;
    std::shared_ptr<ManualCalendar> _calendar;
    std::shared_ptr<PhoneServices> _phone;
    std::shared_ptr<platform::Accelerometer> _accelerometer;
    std::optional<platform::Acceleration> _tilt;
    std::unique_ptr<TiltSteering> _steering;
    std::map<std::string, Spot> _pressed;
    int _nextFinger = 1;
    bool _quit = false;
};

}  // namespace host
