// Measures the game against its limits of speed, memory, start-up and size, side by side in one run, and
// prints one table. `velmorra-bench fly [--draw]` is the flight it runs in a program of its own.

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

namespace {

constexpr double kLeastTimesRealTime = 1000.0;
constexpr int kPlainFlights = 3;
constexpr double kMostHeadlessFrameMs = 2.0;
constexpr double kMostClimbInstructions = 250000.0;
constexpr double kMostLateOverEarly = 1.2;
constexpr double kMostStartOverWindow = 2.0;
constexpr double kMostExtraMiB = 64.0;
constexpr double kSlowestFrameMs = 33.0;
constexpr double kMostCores = 0.5;
constexpr double kMostInstalledMiB = 20.0;
constexpr double kKiBPerMiB = 1024.0;
constexpr double kBytesPerMiB = 1024.0 * 1024.0;

std::filesystem::path buildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string format(const char* pattern, double value) {
    std::vector<char> text(64);
    std::snprintf(text.data(), text.size(), pattern, value);
    return text.data();
}

/// The slowest frames of a flight, slowest first: where each falls and what it cost, to tell where to look.
nlohmann::json slowestFrames(const bench::FlightRecord& record) {
    constexpr std::size_t kShown = 5;
    constexpr double kNanosecondsPerMs = 1e6;
    std::vector<std::size_t> order(record.frames.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    const std::size_t shown = std::min(kShown, order.size());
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

int climb() {
    const std::string error =
        bench::Pilot(buildFolder() / "assets", false, bench::kClimbSeed).climb(bench::kClimbFrames);
    std::puts(nlohmann::json({{"error", error}}).dump().c_str());
    return 0;
}

int fly(bool draw) {
    const bench::FlightRecord record = bench::Pilot(buildFolder() / "assets", draw).fly();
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
        {"slowest", slowestFrames(record)},
        {"processPeakKiB", record.processPeakKiB},
        {"residentKiB", record.residentKiB},
    };
    std::puts(report.dump().c_str());
    return 0;
}

bench::Row failed(const std::string& what, const std::string& limit, const std::string& why) {
    return {what, "(" + why + ")", limit, false};
}

/// The flights in order of their speed by CPU: the median one is the middle.
std::vector<bench::FlightReport> plainFlights(const bench::Measures& measures, std::string& error) {
    std::vector<bench::FlightReport> flights;
    for (int i = 0; i < kPlainFlights && error.empty(); ++i) {
        flights.push_back(measures.flight(false));
        error = flights.back().error;
    }
    std::sort(flights.begin(), flights.end(),
              [](const auto& a, const auto& b) { return a.figures.timesRealTime < b.figures.timesRealTime; });
    return flights;
}

void flightRows(const bench::Measures& measures, std::vector<bench::Row>& rows) {
    std::fputs("velmorra-bench: flying to Mars without drawing, three times\n", stderr);
    std::string error;
    const std::vector<bench::FlightReport> flights = plainFlights(measures, error);
    const std::string speedWhat = "Flight through the full world, no drawing, median of 3";
    const std::string lateWhat = "Late frame against early, same stage";
    const std::string slowWhat = "Slowest frame of the 3 flights, no drawing, by CPU";
    if (!error.empty()) {
        rows.push_back(failed(speedWhat, ">= 1000x", error));
        rows.push_back(failed(lateWhat, "<= 1.2x", error));
        rows.push_back(failed(slowWhat, "<= 2 ms", error));
        return;
    }
    const bench::FlightFigures& f = flights[flights.size() / 2].figures;
    rows.push_back(
        {speedWhat,
         format("%.0fx by CPU", f.timesRealTime) + format(" (%.0fx by the clock)", f.timesRealTimeByWall),
         ">= 1000x", f.timesRealTime >= kLeastTimesRealTime});
    rows.push_back({lateWhat, format("%.2fx", f.lateOverEarly) + " (" + f.lateOverEarlyStage + ")", "<= 1.2x",
                    f.lateOverEarly > 0.0 && f.lateOverEarly <= kMostLateOverEarly});
    double slowest = 0.0;
    double slowestByClock = 0.0;
    for (const bench::FlightReport& flight : flights) {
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
    rows.push_back(
        {what, format("%.0f", *perFrame), "<= 250000 (aim 150000)", *perFrame <= kMostClimbInstructions});
}

void drawnRows(const bench::Measures& measures, std::vector<bench::Row>& rows) {
    std::string error;
    std::fputs("velmorra-bench: starting the game and an empty window, in turn\n", stderr);
    std::optional<bench::FirstPicture> window = measures.emptyWindowStart(error);
    std::optional<bench::FirstPicture> game = window ? measures.gameStart(error) : std::nullopt;
    const std::string startWhat = "Start to first picture, against empty window";
    if (game && window) {
        const double ratio = game->seconds / window->seconds;
        rows.push_back({startWhat,
                        format("%.2fx", ratio) + format(" (%.3f s", game->seconds) +
                            format(" / %.3f s)", window->seconds),
                        "<= 2x", ratio <= kMostStartOverWindow});
    } else {
        rows.push_back(failed(startWhat, "<= 2x", error));
    }

    std::fputs("velmorra-bench: flying to Mars, drawing with software GL\n", stderr);
    const bench::FlightReport drawn = measures.flight(true);
    const std::string memoryWhat = "Peak memory over a flight to Mars, above empty window";
    const std::string slowWhat = "Slowest frame in flight, software GL";
    const std::string cpuWhat = "CPU in flight, software GL, 480 by 800";
    if (!drawn.error.empty()) {
        rows.push_back(failed(memoryWhat, "<= 64 MiB", drawn.error));
        rows.push_back(failed(slowWhat, "< 33 ms", drawn.error));
        rows.push_back(failed(cpuWhat, "< 0.5 core", drawn.error));
        return;
    }
    if (window) {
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
}

void sizeRow(const bench::Measures& measures, std::vector<bench::Row>& rows) {
    std::string error;
    const auto bytes = measures.installedBytes(error);
    const std::string what = "Installed size";
    if (!bytes) {
        rows.push_back(failed(what, "< 20 MiB", error));
        return;
    }
    const double mib = static_cast<double>(*bytes) / kBytesPerMiB;
    rows.push_back({what, format("%.1f MiB", mib), "< 20 MiB", mib < kMostInstalledMiB});
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (!args.empty() && args.front() == "fly") {
            return fly(args.size() > 1 && args[1] == "--draw");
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
        drawnRows(measures, rows);
        sizeRow(measures, rows);
        const std::string table = bench::tableOf(rows);
        std::fputs(table.c_str(), stdout);
        return table.ends_with("all rows hold\n") ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmorra-bench: %s\n", error.what());
        return 2;
    }
}
