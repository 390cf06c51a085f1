/*
 * Runs the game from a driver's calls instead of a window's loop. Construction sets up libraries,
 * save folder, assets, fonts, device services, stage and loop in that order, and stops at the
 * first failure with the reason in error(). The driver then calls start, gives input and advances
 * time with runFrames, while the loop's input source passes on the tilt. Display paths become
 * finger positions through spotOf. quit tells the application and flushes the records, and the
 * destructor calls it too.
 */
#include "host/headless/HeadlessHost.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "host/headless/ManualCalendar.h"
#include "host/headless/PhoneServices.h"
#include "host/headless/RecordingAlerts.h"
#include "host/headless/RecordingBrowser.h"
#include "host/headless/RecordingSystem.h"
#include "host/headless/TiltSteering.h"
#include "host/sdl/OffscreenCamera.h"
#include "host/sdl/SdlFontEngine.h"
#include "host/sdl/SdlLibraries.h"
#include "platform/app/Application.h"
#include "platform/app/DisplayPath.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/RunAssets.h"
#include "platform/app/RunState.h"
#include "platform/app/StateRegistry.h"
#include "platform/app/TableOverrides.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/FileRecordBackend.h"
#include "platform/display/Stage.h"
#include "platform/sound/SoundMixer.h"
#include "platform/sound/SoundRecorder.h"

namespace host {

namespace {

constexpr const char* kPhoneArchitecture = "ARM";
constexpr const char* kPhoneMaker = "Android Linux";
constexpr const char* kDesktopMaker = "Headless";
constexpr const char* kChallengesTable = "challenges.xml";

std::filesystem::path makeTemporaryFolder(std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmorra-play-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X in the buffer, so `pattern` holds the real
    // path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        error = "cannot make a temporary save folder";
        return {};
    }
    return pattern;
}

/// "" when `folder` is a folder now, made if need be; else why it cannot be the save folder.
std::string madeFolder(const std::filesystem::path& folder) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    std::error_code ignored;
    // What stands at the path decides, not the result of create_directories; `made` only supplies
    // the reason for the message.
    if (std::filesystem::is_directory(folder, ignored)) {
        return {};
    }
    return "cannot use " + folder.string() +
           " as the save folder: " + (made ? made.message() : std::string("it is not a folder"));
}

std::string architectureNames() {
    std::string names;
    for (const std::string_view name : platform::kProcessorArchitectures) {
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    return names;
}

// An empty file also gives empty text, so the caller must look at `error` to tell it from a
// failure.
std::string readFile(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

HeadlessHost::HeadlessHost(const HeadlessOptions& options) {
    setUp(options);
}

void HeadlessHost::setUp(const HeadlessOptions& options) {
    // Made first, so that they go last: the font engine and every texture of the camera depend on them.
    auto& libraries = _run.install(std::make_shared<SdlLibraries>(false));
    if (!libraries.ok()) {
        _error = libraries.error();
        return;
    }
    _run.single<OffscreenCamera>();
    // Seeded before the application starts, so runs with the same seed begin from the same state
    // of the shared generator.
    platform::Random::shared().seed(options.seed);
    if (!platform::isProcessorArchitecture(options.arch)) {
        _error = "unknown processor architecture " + options.arch + " (a device reports " +
                 architectureNames() + ")";
        return;
    }

    std::filesystem::path folder = options.saveDir;
    if (folder.empty()) {
        // Only a folder made here is kept in _temporaryFolder, which is the one the destructor
        // deletes; a folder named in the options stays.
        _temporaryFolder = makeTemporaryFolder(_error);
        folder = _temporaryFolder;
    } else {
        _error = madeFolder(folder);
    }
    if (!_error.empty()) {
        return;
    }
    if (!options.challenges.empty()) {
        const std::string table = readFile(options.challenges, _error);
        if (!_error.empty()) {
            return;
        }
        // Set before the assets are loaded and the application starts, so that later readers of
        // the table find the replacement.
        _run.single<platform::TableOverrides>().set(kChallengesTable, table);
    }
    // The sounds are opened here rather than on a thread: a run that never starts one stays a single
    // thread, so no frame waits for the loader and shared ownership is counted without atomic steps.
    if (_error = platform::loadRunAssets(options.assets, platform::SoundCache::Ahead::atOnce);
        !_error.empty()) {
        return;
    }
    auto fonts = std::make_shared<SdlFontEngine>(platform::AssetLibrary::instance().fontPath().string());
    if (!fonts->ok()) {
        _error = "cannot read the game's font " + platform::AssetLibrary::instance().fontPath().string();
        return;
    }
    platform::FontEngine::install(fonts);

    platform::Device& device = platform::Device::current();
    device.records = std::make_shared<platform::RecordStore>(
        std::make_shared<platform::FileRecordBackend>(folder.string()));
    device.info.cpuArchitecture = options.arch;
    device.info.manufacturer = options.arch == kPhoneArchitecture ? kPhoneMaker : kDesktopMaker;
    // The host and the device share this object, as they do the services below: the game uses it
    // through the device, and the driver reaches the same one through the host.
    _accelerometer = std::make_shared<platform::Accelerometer>(true);
    device.accelerometer = _accelerometer;
    _system = std::make_shared<RecordingSystem>();
    device.system = _system;
    _alerts = std::make_shared<RecordingAlerts>();
    device.alerts = _alerts;
    _browser = std::make_shared<RecordingBrowser>();
    device.browser = _browser;
    _network = std::make_shared<SwitchedNetwork>();
    device.network = _network;
    _calendar = std::make_shared<ManualCalendar>();
    device.calendar = _calendar;
    if (options.arch == kPhoneArchitecture) {
        _phone = std::make_shared<PhoneServices>();
        _phone->install(device);
    }

    _stage = std::make_shared<platform::Stage>();
    _loop = std::make_unique<platform::FrameLoop>(_stage);
    // Steering comes before the report, so the frame gets the reading just worked out for it.
    // While _tilt is empty nothing is reported.
    _loop->setInputSource([this] {
        if (_steering) {
            steerOnce();
        }
        if (_tilt) {
            _accelerometer->report(*_tilt);
        }
    });
    _speaker = std::make_unique<platform::SoundRecorder>(_run.single<platform::SoundMixer>());
}

HeadlessHost::~HeadlessHost() {
    // quit comes first, while the application, the stage and the records still exist. The
    // application then goes before the loop, and the loop before the stage it was built on. The
    // folder is deleted last, after the flush has written to it.
    quit();
    _application.reset();
    _pressed.clear();
    _loop.reset();
    _stage.reset();
    if (!_temporaryFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(_temporaryFolder, ignored);
    }
}

void HeadlessHost::start(std::unique_ptr<platform::Application> application) {
    _application = std::move(application);
    if (_application && _stage) {
        _application->start(*_stage);
    }
}

void HeadlessHost::quit() {
    // Makes a second call do nothing, such as the destructor's after the driver has already quit.
    if (_quit || !_application) {
        return;
    }
    _quit = true;
    _application->quit();
    // Flushed after the application's own quit, so that records it changes there are included.
    platform::Device::current().records->flushPending();
}

void HeadlessHost::runFrames(int count) {
    // A failed set-up leaves no loop, and then no frame runs.
    for (int i = 0; i < count && _loop; ++i) {
        _loop->runFrame(nullptr);
        // Sound moves on by one frame's length per frame run, so it keeps pace with the frames and
        // not with real time.
        _speaker->advanceFrame(platform::FrameLoop::kFramesPerSecond);
    }
}

std::int64_t HeadlessHost::frameCount() const {
    return _loop ? _loop->frameCount() : 0;
}

bool HeadlessHost::exitRequested() const {
    return _system && _system->exitRequested();
}

// Finds where a finger can touch the object now, in screen coordinates; the result does not follow
// the object if it moves. Each success takes a new finger number, starting at 1, so a tap made
// during a held press counts as another finger. A failure uses up no number.
std::optional<HeadlessHost::Spot> HeadlessHost::spotOf(const std::string& path, std::string& error) {
    const std::shared_ptr<platform::DisplayObject> object = platform::findOnDisplay(*_stage, path);
    if (!object) {
        error = path + " is not on the display";
        return std::nullopt;
    }
    const platform::TouchSpot spot = platform::touchSpotOf(*_stage, *object);
    if (!spot.scene) {
        error = path + " is " + spot.error;
        return std::nullopt;
    }
    const platform::Point screen = _stage->sceneToScreen(*spot.scene);
    return Spot{_nextFinger++, screen.x, screen.y};
}

std::string HeadlessHost::tap(const std::string& path) {
    std::string error;
    const std::optional<Spot> spot = spotOf(path, error);
    if (!spot) {
        return error;
    }
    // Down and up both reach the stage before the frame runs, so that frame sees the finished tap.
    _stage->fingerDown(spot->finger, spot->x, spot->y);
    _stage->fingerUp(spot->finger, spot->x, spot->y);
    runFrames(1);
    return {};
}

std::string HeadlessHost::press(const std::string& path) {
    if (_pressed.contains(path)) {
        return path + " is already held";
    }
    std::string error;
    const std::optional<Spot> spot = spotOf(path, error);
    if (!spot) {
        return error;
    }
    // Remembered under its path so that release can lift the same finger. No frame runs here: the
    // hold lasts through the runFrames calls that follow, until release is called with this path.
    _pressed.emplace(path, *spot);
    _stage->fingerDown(spot->finger, spot->x, spot->y);
    return {};
}

std::string HeadlessHost::release(const std::string& path) {
    auto held = _pressed.find(path);
    if (held == _pressed.end()) {
        return path + " is not held";
    }
    // Copied because the erase destroys the stored entry. The finger goes up where it went down,
    // even if the object has since moved or left the display.
    const Spot spot = held->second;
    _pressed.erase(held);
    _stage->fingerUp(spot.finger, spot.x, spot.y);
    return {};
}

void HeadlessHost::tapAt(double x, double y) {
    const platform::Point screen = _stage->sceneToScreen({x, y});
    const int finger = _nextFinger++;
    _stage->fingerDown(finger, screen.x, screen.y);
    _stage->fingerUp(finger, screen.x, screen.y);
    runFrames(1);
}

void HeadlessHost::tilt(platform::Acceleration reading) {
    // Steering has to end here, or steerOnce could overwrite the fixed reading on the next frame.
    _steering.reset();
    _tilt = reading;
}

void HeadlessHost::key(platform::Key key) {
    _stage->keyDown(key);
    _stage->keyUp(key, platform::KeyboardEvent::codeOf(key));
}

void HeadlessHost::steer(std::optional<double> heading) {
    if (heading) {
        _steering = std::make_unique<TiltSteering>(*heading);
    } else {
        _steering.reset();
        // A level reading is set instead of clearing _tilt, because an empty _tilt reports nothing
        // and the last steered reading would remain the latest one sent.
        _tilt = TiltSteering(0.0).readingFor(0.0);
    }
}

void HeadlessHost::steerOnce() {
    const Json game = _run.single<platform::StateRegistry>().snapshot();
    const auto rocket = game.find("rocket");
    // With no rocket in the snapshot, or one without a rotation, _tilt keeps its last value and
    // the input source goes on reporting that.
    if (rocket != game.end() && rocket->is_object() && rocket->contains("rotation")) {
        _tilt = _steering->readingFor((*rocket)["rotation"].get<double>());
    }
}

void HeadlessHost::focus(bool in) {
    if (in) {
        _stage->focusIn();
    } else {
        _stage->focusOut();
    }
}

HeadlessHost::Json HeadlessHost::state() {
    return platform::runState(frameCount());
}

std::vector<std::string> HeadlessHost::symbols() const {
    return platform::AssetLibrary::instance().symbols();
}

std::string HeadlessHost::shot(const std::string& file) {
    // No frame is run first, so input given since the last frame shows only as far as the stage
    // already reflects it.
    return _run.single<OffscreenCamera>().shoot(*_stage, file);
}

}  // namespace host
