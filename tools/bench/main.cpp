// Measures the game against its limits of speed, memory, start-up and size, side by side in one run, and
// prints one table. `velmorra-bench fly [--draw] [--whole]` is the flight it runs in a program of its
// own (with `--whole` timed only as a whole, not frame by frame), and `velmorra-bench hangar` the idle
// hangar, drawn.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FlightFigures.h"
#include "Measures.h"
#include "Pilot.h"
#include "Table.h"
#include "WebPage.h"

namespace {

// These limits decide whether a row holds, but the table's limit column is written out by hand in
// each row, as in ">= 1000x". A changed limit has to be changed in both places.
constexpr double kLeastTimesRealTime = 1000.0;
// An odd count gives a true middle flight: 3 / 2 is index 1 of the sorted three. The row names and
// the progress message also spell out the three.
constexpr int kPlainFlights = 3;
constexpr double kMostHeadlessFrameMs = 2.0;
constexpr double kMostClimbInstructions = 250000.0;
constexpr double kMostLateOverEarly = 1.2;
constexpr double kMostStartOverWindow = 2.0;
constexpr double kMostExtraMiB = 64.0;
// Shared by the desktop flight and the web build. Both compare with a strict less-than, so a frame
// of exactly 33 ms fails.
constexpr double kSlowestFrameMs = 33.0;
constexpr double kMostCores = 0.5;
constexpr double kMostInstalledMiB = 20.0;
constexpr double kMostHangarOverWindow = 1.5;
constexpr double kMostFlightOverWindow = 3.0;
/// Twelve seconds in the hangar, at 30 frames a second.
constexpr int kHangarFrames = 360;
constexpr double kKiBPerMiB = 1024.0;
constexpr double kBytesPerMiB = 1024.0 * 1024.0;
constexpr double kLeastWebFramesPerSecond = 29.5;

// The link names the running program whatever the working directory is. If it cannot be read this
// throws, and main turns the exception into status 2.
std::filesystem::path buildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// The pattern must take exactly one double, so figures with several numbers are joined from
// several calls. The buffer holds 63 characters and the terminator; longer text is cut, which is
// why paths and reasons are appended outside.
std::string format(const char* pattern, double value) {
    std::vector<char> text(64);
    std::snprintf(text.data(), text.size(), pattern, value);
    return text.data();
}

/// The slowest frames of a flight, slowest first: where each falls and what it cost, to tell where to look.
nlohmann::json slowestFrames(const bench::FlightRecord& record) {
    constexpr std::size_t kShown = 5;
    constexpr double kNanosecondsPerMs = 1e6;
    // Indices are sorted rather than the frames, so each entry still knows its place in the
    // flight. Costs of 4, 9 and 6 ms give the order 1, 2, 0.
    std::vector<std::size_t> order(record.frames.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    const std::size_t shown = std::min(kShown, order.size());
    // Only the first few places need to be in order, so the rest of a long flight is left
    // unsorted. A record with no frames gives an empty list.
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
                      [&](std::size_t a, std::size_t b) {
                          return record.frames[a].nanoseconds > record.frames[b].nanoseconds;
                      });
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < shown; ++i) {
        const bench::FrameCost& frame = record.frames[order[i]];
        list.push_back({{"frame", order[i]},
                        {"stage", static_cast<int>(frame.stage)},
                        {"ms", static_cast<double>(frame.nanoseconds) / kNanosecondsPerMs}});
    }
    return list;
}

// Plays the fixed climb, with the same seed and frame count each time, so that instruction counts
// can be compared between runs. A failed climb is told by the error field of the JSON, while the
// exit status stays 0.
int climb() {
    const std::string error =
        bench::Pilot(buildFolder() / "assets", false, bench::kClimbSeed).climb(bench::kClimbFrames);
    std::puts(nlohmann::json({{"error", error}}).dump().c_str());
    return 0;
}

/// Prints a timed stretch of play as one line of JSON, for the benchmark that started this program.
int report(const bench::FlightRecord& record) {
    const bench::FlightFigures figures = bench::figuresOf(record);
    const nlohmann::json report = {
        {"error", record.error},
        {"frames", record.frames.size()},
        {"peakKiB", record.peakKiB},
        {"timesRealTime", figures.timesRealTime},
        {"timesRealTimeByWall", figures.timesRealTimeByWall},
        {"lateOverEarly", figures.lateOverEarly},
        {"lateOverEarlyStage", figures.lateOverEarlyStage},
        {"slowestFrameMs", figures.slowestFrameMs},
        {"slowestFrameCpuMs", figures.slowestFrameCpuMs},
        {"cores", figures.cores},
        {"drawsPerFrame", figures.drawsPerFrame},
        {"blendedScreensPerFrame", figures.blendedScreensPerFrame},
        {"slowest", slowestFrames(record)},
        {"processPeakKiB", record.processPeakKiB},
        {"residentKiB", record.residentKiB},
    };
    // dump without an indent puts no line breaks in the text, which keeps the report on one line.
    // Errors travel inside it, so the status is 0 for a failed flight too.
    std::puts(report.dump().c_str());
    return 0;
}

// Puts the reason in the figure column, in brackets, as in "(no empty window to compare)". The row
// counts as a failure, so something that could not be measured cannot pass unnoticed.
bench::Row failed(const std::string& what, const std::string& limit, const std::string& why) {
    return {what, "(" + why + ")", limit, false};
}

/// The flights in order of their speed by CPU: the median one is the middle.
std::vector<bench::FlightReport> plainFlights(const bench::Measures& measures, bool timeEachFrame,
                                              std::string& error) {
    std::vector<bench::FlightReport> flights;
    // Stops at the first flight that fails and leaves its reason in error. The list may then be
    // short, so callers check error before they take the middle element.
    for (int i = 0; i < kPlainFlights && error.empty(); ++i) {
        flights.push_back(measures.flight(false, timeEachFrame));
        error = flights.back().error;
    }
    // Speeds of 1100, 900 and 1000 become 900, 1000, 1100, and index 1 is the median of 1000.
    std::sort(flights.begin(), flights.end(),
              [](const auto& a, const auto& b) { return a.figures.timesRealTime < b.figures.timesRealTime; });
    return flights;
}

// Adds three rows from two sets of flights: the speed from those timed as a whole, the
// late-against-early ratio and the slowest frame from those timed frame by frame. An error in
// either set fails all three rows.
void flightRows(const bench::Measures& measures, std::vector<bench::Row>& rows) {
    std::fputs(
        "velmorra-bench: flying to Mars without drawing, three times timed as a whole and three "
        "times frame by frame\n",
        stderr);
    std::string error;
    const std::vector<bench::FlightReport> whole = plainFlights(measures, false, error);
    // Both sets share one error, so when the first set fails the second is not flown and the first
    // reason is kept.
    const std::vector<bench::FlightReport> framed =
        error.empty() ? plainFlights(measures, true, error) : std::vector<bench::FlightReport>{};
    const std::string speedWhat = "Flight through the full world, no drawing, median of 3";
    const std::string lateWhat = "Late frame against early, same stage";
    const std::string slowWhat = "Slowest frame of the 3 flights, no drawing, by CPU";
    if (!error.empty()) {
        rows.push_back(failed(speedWhat, ">= 1000x", error));
        rows.push_back(failed(lateWhat, "<= 1.2x", error));
        rows.push_back(failed(slowWhat, "<= 2 ms", error));
        return;
    }
    // The speed is the game's own, with no reading of the processor clock between its frames; the
    // flights timed frame by frame show what those readings cost, and where frames vary.
    const bench::FlightFigures& f = whole[whole.size() / 2].figures;
    // This is the median by speed as well, so the late-against-early ratio comes from the flight
    // of middle speed and is not itself a median.
    const bench::FlightFigures& each = framed[framed.size() / 2].figures;
    rows.push_back({speedWhat,
                    format("%.0fx by CPU", f.timesRealTime) +
                        format(" (%.0fx by the clock;", f.timesRealTimeByWall) +
                        format(" %.0fx timing each frame)", each.timesRealTime),
                    ">= 1000x", f.timesRealTime >= kLeastTimesRealTime});
    // A ratio of zero or less would slip under the upper limit, so it is refused separately.
    rows.push_back({lateWhat, format("%.2fx", each.lateOverEarly) + " (" + each.lateOverEarlyStage + ")",
                    "<= 1.2x", each.lateOverEarly > 0.0 && each.lateOverEarly <= kMostLateOverEarly});
    // The worst over all the framed flights, not the median: one slow frame in one flight is
    // enough to fail the row. The two maxima are taken apart and may come from different frames or
    // flights. Only the CPU one is judged; the clock one is shown for comparison.
    double slowest = 0.0;
    double slowestByClock = 0.0;
    for (const bench::FlightReport& flight : framed) {
        slowest = std::max(slowest, flight.figures.slowestFrameCpuMs);
        slowestByClock = std::max(slowestByClock, flight.figures.slowestFrameMs);
    }
    rows.push_back({slowWhat, format("%.2f ms", slowest) + format(" (%.2f ms by the clock)", slowestByClock),
                    "<= 2 ms", slowest <= kMostHeadlessFrameMs});
}

void climbRow(const bench::Measures& measures, std::vector<bench::Row>& rows) {
    std::fputs("velmorra-bench: counting the climb's instructions under callgrind\n", stderr);
    std::string error;
    const std::optional<double> perFrame = measures.climbInstructions(error);
    const std::string what = "Instructions a frame, climb of 3000 frames, seed 3";
    if (!perFrame) {
        rows.push_back(failed(what, "<= 250000", error));
        return;
    }
    // The row is judged against 250000 alone. The aim of 150000 is only text in the table.
    rows.push_back(
        {what, format("%.0f", *perFrame), "<= 250000 (aim 150000)", *perFrame <= kMostClimbInstructions});
}

const std::string kFlightOverWindowWhat = "CPU in flight, software GL, against empty window";

// Compares the hangar's processor use with that of a bare window, so the row judges what the game
// adds to the cost of presenting. When both measurements failed, the hangar's own reason is the
// one shown.
void hangarRow(const bench::FlightReport& hangar, const std::optional<double>& windowCores,
               const std::string& windowError, std::vector<bench::Row>& rows) {
    const std::string what = "Idle hangar, software GL, against empty window";
    if (!hangar.error.empty() || !windowCores) {
        rows.push_back(failed(what, "<= 1.5x", hangar.error.empty() ? windowError : hangar.error));
        return;
    }
    // With 0.060 core for the hangar and 0.050 for the window the ratio is 1.20x, which holds
    // under 1.5x.
    const double ratio = hangar.figures.cores / *windowCores;
    rows.push_back({what,
                    format("%.2fx", ratio) + format(" (%.3f", hangar.figures.cores) +
                        format(" / %.3f core)", *windowCores),
                    "<= 1.5x", ratio <= kMostHangarOverWindow});
}

/// What the desktop showed, for the web build's rows to stand beside.
struct DesktopFigures {
    // Each value stays empty until drawnRows has measured it, and an empty one simply drops out of
    // the web rows.
    std::optional<double> startSeconds;
    std::optional<double> slowestFrameMs;
    std::optional<double> cores;
};

// With the pattern "%.2f s" and 0.4 this gives " (desktop 0.40 s)". The leading space lets it be
// appended directly to the web figure.
std::string besideDesktop(const char* pattern, const std::optional<double>& desktop) {
    return desktop ? " (desktop " + format(pattern, *desktop) + ")" : "";
}

// Takes its own copy of the list because it sorts it by size. The count covers all the files,
// though at most three are named.
std::string filesText(std::vector<bench::PageFile> files) {
    constexpr std::size_t kNamed = 3;
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.bytes > b.bytes; });
    std::string text = std::to_string(files.size()) + " files, the largest:";
    for (std::size_t i = 0; i < std::min(kNamed, files.size()); ++i) {
        text += (i == 0 ? " " : ", ") + files[i].path +
                format(" %.2f MiB", static_cast<double>(files[i].bytes) / kBytesPerMiB);
    }
    return text;
}

/// The web build in headless Chromium with software GL, as a phone, beside the desktop's figures.
void webRows(const DesktopFigures& desktop, std::vector<bench::Row>& rows) {
    std::fputs("velmorra-bench: playing the web build in headless Chromium, software GL\n", stderr);
    const std::filesystem::path source = VELMORRA_SOURCE_DIR;
    // The web build is looked for in a folder named web beside this program's own: a program in
    // out/desktop reads out/web.
    const bench::WebFigures web = bench::measureWebPage(buildFolder().parent_path() / "web",
                                                        source / "tools" / "bench" / "web" / "measure.mjs");
    const std::string startWhat = "Web: start to first picture, phone in Chromium";
    const std::string rateWhat = "Web: frames a second in flight, software GL";
    const std::string frameWhat = "Web: frame work in flight, median / slowest";
    const std::string cpuWhat = "Web: CPU in flight, 1170 by 2532 device pixels";
    const std::string filesWhat = "Web: files the page loads";
    if (!web.error.empty()) {
        // One error fails the five rows together, so the table has the same rows whether or not
        // the browser ran.
        for (const std::string& what : {startWhat, rateWhat, frameWhat, cpuWhat, filesWhat}) {
            rows.push_back(failed(what, "-", web.error));
        }
        return;
    }
    // A limit of "-" marks a row that only informs: once measured it holds whatever the figure is.
    rows.push_back({startWhat,
                    format("%.2f s", web.firstPictureSeconds) + besideDesktop("%.2f s", desktop.startSeconds),
                    "-", true});
    rows.push_back({rateWhat, format("%.1f", web.framesPerSecond), ">= 29.5",
                    web.framesPerSecond >= kLeastWebFramesPerSecond});
    // The slowest frame decides; the median is there to show whether a slow frame is the
    // exception.
    rows.push_back({frameWhat,
                    format("%.1f ms", web.frameMedianMs) + format(" / %.1f ms", web.frameWorstMs) +
                        besideDesktop("slowest %.1f ms", desktop.slowestFrameMs),
                    "< 33 ms", web.frameWorstMs < kSlowestFrameMs});
    rows.push_back(
        {cpuWhat, format("%.2f core", web.cores) + besideDesktop("%.2f core", desktop.cores), "-", true});
    rows.push_back({filesWhat, filesText(web.files), "-", true});
}

// Measures the start, the idle hangar and the drawn flight against an empty window, and fills
// desktop along the way for webRows. The window's start figures serve the start and memory rows,
// and its processor use serves the hangar row and the last flight row.
void drawnRows(const bench::Measures& measures, std::vector<bench::Row>& rows, DesktopFigures& desktop) {
    std::string error;
    std::fputs("velmorra-bench: starting the game and an empty window, in turn\n", stderr);
    std::optional<bench::FirstPicture> window = measures.emptyWindowStart(error);
    // The game is started only when there is a window to compare with, so error still holds the
    // window's reason if that start failed.
    std::optional<bench::FirstPicture> game = window ? measures.gameStart(error) : std::nullopt;
    const std::string startWhat = "Start to first picture, against empty window";
    if (game && window) {
        desktop.startSeconds = game->seconds;
        const double ratio = game->seconds / window->seconds;
        rows.push_back({startWhat,
                        format("%.2fx", ratio) + format(" (%.3f s", game->seconds) +
                            format(" / %.3f s)", window->seconds),
                        "<= 2x", ratio <= kMostStartOverWindow});
    } else {
        rows.push_back(failed(startWhat, "<= 2x", error));
    }

    std::fputs("velmorra-bench: an empty window, then an idle hangar, with software GL\n", stderr);
    std::string windowError;
    // Kept for two rows: the hangar's ratio here and the flight's ratio at the end.
    const std::optional<double> windowCores = measures.emptyWindowCores(windowError);
    hangarRow(measures.idleHangar(), windowCores, windowError, rows);

    std::fputs("velmorra-bench: flying to Mars, drawing with software GL\n", stderr);
    const bench::FlightReport drawn = measures.flight(true);
    const std::string memoryWhat = "Peak memory over a flight to Mars, above empty window";
    const std::string slowWhat = "Slowest frame in flight, software GL";
    const std::string cpuWhat = "CPU in flight, software GL, 480 by 800";
    if (!drawn.error.empty()) {
        rows.push_back(failed(memoryWhat, "<= 64 MiB", drawn.error));
        rows.push_back(failed(slowWhat, "< 33 ms", drawn.error));
        rows.push_back(failed(cpuWhat, "< 0.5 core", drawn.error));
        rows.push_back(failed(kFlightOverWindowWhat, "<= 3x", drawn.error));
        // The flight's two desktop figures stay empty on this path, so the web rows leave out
        // those comparisons. The start time may already be set.
        return;
    }
    desktop.slowestFrameMs = drawn.figures.slowestFrameMs;
    desktop.cores = drawn.figures.cores;
    if (window) {
        // A flight peak of 90112 KiB less a window peak of 40960 KiB is 49152 KiB, or 48 MiB,
        // which holds under 64.
        const double extra = static_cast<double>(drawn.peakKiB - window->peakKiB) / kKiBPerMiB;
        rows.push_back({memoryWhat,
                        format("%.1f MiB", extra) +
                            format(" (%.0f", static_cast<double>(drawn.peakKiB) / kKiBPerMiB) +
                            format(" - %.0f)", static_cast<double>(window->peakKiB) / kKiBPerMiB),
                        "<= 64 MiB", extra <= kMostExtraMiB});
    } else {
        rows.push_back(failed(memoryWhat, "<= 64 MiB", "no empty window to compare"));
    }
    rows.push_back({slowWhat, format("%.1f ms", drawn.figures.slowestFrameMs), "< 33 ms",
                    drawn.figures.slowestFrameMs < kSlowestFrameMs});
    rows.push_back(
        {cpuWhat, format("%.2f core", drawn.figures.cores), "< 0.5 core", drawn.figures.cores < kMostCores});
    // Without the window's figure only this last comparison is lost; the flight's absolute rows
    // have been added already.
    if (!windowCores) {
        rows.push_back(failed(kFlightOverWindowWhat, "<= 3x", windowError));
        return;
    }
    const bench::FlightFigures& f = drawn.figures;
    const double ratio = f.cores / *windowCores;
    rows.push_back({kFlightOverWindowWhat,
                    format("%.2fx", ratio) + format(" (%.3f", f.cores) +
                        format(" / %.3f core;", *windowCores) + format(" %.0f draws,", f.drawsPerFrame) +
                        format(" %.2f screens blended a frame)", f.blendedScreensPerFrame),
                    "<= 3x", ratio <= kMostFlightOverWindow});
}

/// Everything the web build serves, which a phone loads on its first visit and keeps for offline play.
void webSiteRow(const bench::Measures& measures, std::vector<bench::Row>& rows) {
    // The total must stay strictly below this, so exactly 24 MiB fails. The aim of 16 in the limit
    // text is not checked.
    constexpr double kMostSiteMiB = 24.0;
    const std::string what = "Web: the files the page loads, total";
    const std::string limit = "< 24 MiB (aim 16)";
    std::string error;
    const auto bytes = measures.webPageBytes(error);
    if (!bytes) {
        rows.push_back(failed(what, limit, error));
        return;
    }
    const double mib = static_cast<double>(*bytes) / kBytesPerMiB;
    rows.push_back({what, format("%.1f MiB", mib), limit, mib < kMostSiteMiB});
}

void sizeRow(const bench::Measures& measures, std::vector<bench::Row>& rows) {
    std::string error;
    const auto bytes = measures.installedBytes(error);
    const std::string what = "Installed size";
    // Has no early return on failure, because the web total below is measured either way.
    if (!bytes) {
        rows.push_back(failed(what, "< 20 MiB", error));
    } else {
        const double mib = static_cast<double>(*bytes) / kBytesPerMiB;
        rows.push_back({what, format("%.1f MiB", mib), "< 20 MiB", mib < kMostInstalledMiB});
    }
    webSiteRow(measures, rows);
}

}  // namespace

// With no arguments this runs the whole benchmark; the words fly, hangar and climb each run one
// stretch of play and print it as JSON. For the benchmark, status 0 means that the table reports
// every row as holding, 1 that it does not, and 2 is for a wrong argument or an exception.
int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (!args.empty() && args.front() == "fly") {
            const auto has = [&](const char* option) {
                // The search starts after the word fly itself, so the options may come in any
                // order.
                return std::find(args.begin() + 1, args.end(), option) != args.end();
            };
            bench::Pilot pilot(buildFolder() / "assets", has("--draw"));
            // Timing each frame is the default, and --whole turns it off to keep the clock
            // readings out of the flight.
            pilot.timeEachFrame(!has("--whole"));
            return report(pilot.fly());
        }
        if (!args.empty() && args.front() == "hangar") {
            return report(bench::Pilot(buildFolder() / "assets", true).idleInHangar(kHangarFrames));
        }
        if (!args.empty() && args.front() == "climb") {
            return climb();
        }
        if (!args.empty()) {
            std::fputs("usage: velmorra-bench\n", stderr);
            return 2;
        }
        const bench::Measures measures(buildFolder());
        std::vector<bench::Row> rows;
        flightRows(measures, rows);
        climbRow(measures, rows);
        // Filled by drawnRows and read by webRows, so those two calls must stay in this order.
        DesktopFigures desktop;
        drawnRows(measures, rows, desktop);
        sizeRow(measures, rows);
        webRows(desktop, rows);
        const std::string table = bench::tableOf(rows);
        std::fputs(table.c_str(), stdout);
        // The exit status is read from the table's last line, so the closing words of tableOf,
        // with their line break, must match this text exactly.
        return table.ends_with("all rows hold\n") ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmorra-bench: %s\n", error.what());
        return 2;
    }
}
