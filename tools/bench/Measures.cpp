/*
 * Measures by launching other programs through runChild and reading what they leave behind: a note
 * file, a JSON report on standard output, a callgrind file or a folder of installed files. The
 * start-up measurements repeat firstPicture and reduce the runs with medianOf, while the flight
 * and hangar ones share played. Where a scratch folder is used, its contents are read before it is
 * removed. Failures come back as text, in the error argument or in the report, beside an empty or
 * default result.
 */
#include "Measures.h"

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Child.h"

namespace bench {

namespace {

constexpr std::chrono::seconds kStartLimit{60};
constexpr std::chrono::seconds kFlightLimit{1200};
constexpr std::chrono::seconds kInstallLimit{300};
constexpr std::chrono::seconds kClimbLimit{1200};
constexpr double kNanosecondsPerSecond = 1e9;
/// Every program draws with the same software GL, so that the display's driver does not decide.
const std::vector<std::string> kSoftwareGl{"LIBGL_ALWAYS_SOFTWARE=1"};

// The monotonic clock is shared by all processes of the machine, so a time noted by a child can be
// subtracted from one taken here.
double monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * kNanosecondsPerSecond + static_cast<double>(now.tv_nsec);
}

std::filesystem::path scratchFolder() {
    // mkdtemp writes the unique name over the six X's in the string's own buffer, so the pattern
    // has to be a modifiable string and holds the real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmorra-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) == nullptr ? std::filesystem::path() : std::filesystem::path(pattern);
}

std::uintmax_t folderBytes(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            bytes += entry.file_size();
        }
    }
    return bytes;
}

// Needs at least one run. The time is the middle one, index 2 of 5 after sorting, but the memory
// is the highest of all the runs, so the two may come from different launches.
FirstPicture medianOf(std::vector<FirstPicture> runs) {
    std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
    FirstPicture median = runs[runs.size() / 2];
    for (const FirstPicture& run : runs) {
        median.peakKiB = std::max(median.peakKiB, run.peakKiB);
    }
    return median;
}

}  // namespace

// The child is preloaded with a library and told through its environment where to put a note of
// two numbers: the moment of the picture, in nanoseconds of the monotonic clock, and the peak
// memory in KiB. The arguments must start with the program's path.
std::optional<FirstPicture> Measures::firstPicture(const std::vector<std::string>& args,
                                                   std::string& error) const {
    const std::filesystem::path scratch = scratchFolder();
    const std::filesystem::path note = scratch / "note";
    std::vector<std::string> environment = kSoftwareGl;
    environment.push_back("LD_PRELOAD=" + (_build / "libvelmorra-bench-picture.so").string());
    environment.push_back("VELMORRA_BENCH_NOTE=" + note.string());
    std::vector<std::string> withSaves = args;
    // Only the game itself takes a save folder. The slash and the end match keep
    // velmorra-bench-window out, and a fresh folder for each launch keeps one run's saves from
    // reaching the next.
    if (args.front().ends_with("/velmorra")) {
        withSaves.insert(withSaves.end(), {"--save-dir", (scratch / "saves").string()});
    }
    // Taken after the folder and the arguments are ready, so that only the launch and the child's
    // own work are timed.
    const double started = monotonicNanoseconds();
    const ChildResult ran = runChild(withSaves, environment, kStartLimit);
    std::ifstream in(note);
    double shownAt = 0.0;
    FirstPicture picture;
    const bool noted = static_cast<bool>(in >> shownAt >> picture.peakKiB);
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    // Success is judged by the note alone; the exit status only goes into the message.
    if (!noted) {
        error = args.front() + " showed no picture (status " + std::to_string(ran.status) + ")";
        return std::nullopt;
    }
    picture.seconds = (shownAt - started) / kNanosecondsPerSecond;
    return picture;
}

std::optional<FirstPicture> Measures::gameStart(std::string& error) const {
    std::vector<FirstPicture> runs;
    for (int i = 0; i < kLaunches; ++i) {
        // One launch without a picture ends the whole measurement, with the error already set by
        // firstPicture, so the median is over five runs or not given.
        const auto run = firstPicture({(_build / "velmorra").string()}, error);
        if (!run) {
            return std::nullopt;
        }
        runs.push_back(*run);
    }
    return medianOf(runs);
}

std::optional<FirstPicture> Measures::emptyWindowStart(std::string& error) const {
    std::vector<FirstPicture> runs;
    for (int i = 0; i < kLaunches; ++i) {
        const auto run = firstPicture({(_build / "velmorra-bench-window").string()}, error);
        if (!run) {
            return std::nullopt;
        }
        runs.push_back(*run);
    }
    return medianOf(runs);
}

FlightReport Measures::flight(bool drawn, bool timeEachFrame) const {
    // The mode word has to stay first, since played names the failed run by it.
    std::vector<std::string> mode{"fly"};
    if (drawn) {
        mode.emplace_back("--draw");
    }
    if (!timeEachFrame) {
        mode.emplace_back("--whole");
    }
    return played(mode, drawn);
}

FlightReport Measures::idleHangar() const {
    return played({"hangar"}, true);
}

std::optional<double> Measures::emptyWindowCores(std::string& error) const {
    constexpr double kFramesPerSecond = 30.0;
    // The limit grows with the frames asked for: 360 frames at 30 a second last 12 seconds, so the
    // child gets 72 seconds.
    const ChildResult ran = runChild(
        {(_build / "velmorra-bench-window").string(), "--frames", std::to_string(kWindowFrames)}, kSoftwareGl,
        kStartLimit + std::chrono::seconds(kWindowFrames / static_cast<int>(kFramesPerSecond)));
    const auto json = nlohmann::json::parse(ran.output, nullptr, false);
    // Unreadable output and a missing field both become 0, which the check below treats as a
    // failure.
    const double cpu = json.is_discarded() ? 0.0 : json.value("cpuSeconds", 0.0);
    if (ran.status != 0 || cpu <= 0.0) {
        error = "the empty window failed (status " + std::to_string(ran.status) + ")";
        return std::nullopt;
    }
    // Processor seconds over the 12 seconds of play: 1.2 seconds of work would be 0.1 cores.
    return cpu / (static_cast<double>(kWindowFrames) / kFramesPerSecond);
}

FlightReport Measures::played(const std::vector<std::string>& mode, bool drawn) const {
    FlightReport report;
    std::vector<std::string> args{(_build / "velmorra-bench").string()};
    args.insert(args.end(), mode.begin(), mode.end());
    std::vector<std::string> environment = kSoftwareGl;
    if (drawn && std::getenv("DISPLAY") != nullptr) {
        // Drawn in a hidden window on the display, as the game draws, rather than on the offscreen
        // driver that pictures for tests are taken with.
        environment.push_back("SDL_VIDEODRIVER=x11");
    }
    const ChildResult ran = runChild(args, environment, kFlightLimit);
    // With exceptions turned off, malformed output gives a discarded value, to be tested before
    // any field is read.
    const auto json = nlohmann::json::parse(ran.output, nullptr, false);
    if (ran.status != 0 || json.is_discarded()) {
        report.error =
            "velmorra-bench " + mode.front() + " failed (status " + std::to_string(ran.status) + ")";
        return report;
    }
    // A run can exit with 0 and still report an error of its own; its figures are then filled in
    // beside it. Fields missing from the report fall back to zero or empty.
    report.error = json.value("error", "");
    report.frames = json.value("frames", std::size_t{0});
    report.peakKiB = json.value("peakKiB", std::int64_t{0});
    report.figures.timesRealTime = json.value("timesRealTime", 0.0);
    report.figures.timesRealTimeByWall = json.value("timesRealTimeByWall", 0.0);
    report.figures.lateOverEarly = json.value("lateOverEarly", 0.0);
    report.figures.lateOverEarlyStage = json.value("lateOverEarlyStage", "");
    report.figures.slowestFrameMs = json.value("slowestFrameMs", 0.0);
    report.figures.slowestFrameCpuMs = json.value("slowestFrameCpuMs", 0.0);
    report.figures.cores = json.value("cores", 0.0);
    report.figures.drawsPerFrame = json.value("drawsPerFrame", 0.0);
    report.figures.blendedScreensPerFrame = json.value("blendedScreensPerFrame", 0.0);
    return report;
}

std::optional<double> Measures::climbInstructions(std::string& error) const {
    const std::filesystem::path scratch = scratchFolder();
    const std::filesystem::path counts = scratch / "callgrind.out";
    // Collection starts switched off and is toggled on entering and leaving climbFrames, so
    // loading and menus are not counted. The pattern depends on that function's name and on it not
    // being inlined; the star covers its parameter list.
    const ChildResult ran = runChild(
        {"valgrind", "--tool=callgrind", "--collect-atstart=no", "--toggle-collect=bench::climbFrames*",
         "--callgrind-out-file=" + counts.string(), (_build / "velmorra-bench").string(), "climb"},
        {}, kClimbLimit);
    std::ifstream in(counts);
    std::optional<double> perFrame;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("totals: ")) {
            // A total of 6000000 gives 2000 instructions a frame. The divisor has to match the
            // number of frames the climb mode flies.
            perFrame =
                std::strtod(line.c_str() + std::string_view("totals: ").size(), nullptr) / kClimbFrames;
        }
    }
    const auto json = nlohmann::json::parse(ran.output, nullptr, false);
    // A count may have been found even though the run failed, so both failure branches discard it.
    // The run's own failure is reported ahead of an empty count.
    if (ran.status != 0 || json.is_discarded()) {
        error = "valgrind or the climb failed (status " + std::to_string(ran.status) + ")";
        perFrame.reset();
    } else if (const std::string why = json.value("error", ""); !why.empty()) {
        error = why;
        perFrame.reset();
    } else if (!perFrame) {
        error = "callgrind counted nothing";
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return perFrame;
}

std::optional<std::uintmax_t> Measures::installedBytes(std::string& error) const {
    // Installing into a new, empty prefix means the sum holds nothing but what this install put
    // down.
    const std::filesystem::path prefix = scratchFolder();
    const ChildResult ran =
        runChild({"cmake", "--install", _build.string(), "--prefix", prefix.string()}, {}, kInstallLimit);
    std::optional<std::uintmax_t> bytes;
    if (ran.status != 0) {
        error = "cmake --install failed";
    } else {
        bytes = folderBytes(prefix);
    }
    // The error code overload keeps a failed clean-up from throwing and losing the result.
    std::error_code ignored;
    std::filesystem::remove_all(prefix, ignored);
    return bytes;
}

std::optional<std::uintmax_t> Measures::webPageBytes(std::string& error) const {
    // The served folder holds only what the page loads; the web build sits beside this one.
    const std::filesystem::path site = _build.parent_path() / "web";
    if (!std::filesystem::is_regular_file(site / "index.html")) {
        error = "no web build: scripts/web --build";
        return std::nullopt;
    }
    return folderBytes(site);
}

}  // namespace bench
