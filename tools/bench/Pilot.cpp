#include "Pilot.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "PeakMemory.h"
#include "game/Level.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/PlaySession.h"
#include "host/sdl/OffscreenCamera.h"
#include "platform/app/Application.h"
#include "platform/core/Run.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace bench {

namespace {

/// A returning player whose rocket carries the power pack: fuel and hull without end, so that the boost
/// can be held from the pad to Mars. The flight's help page has been read.
constexpr const char* kStrongRocket =
    R"({"dictionary": {"st_upgrRes": 30000.0, "st_day": 1, "newgame": false, )"
    R"("pt_miscpushEngine": true, "inst_misc0": "pt_miscpushEngine", "hlp_help1": true}})";

/// From the intro to a rocket on its pad with the countdown running out.
constexpr const char* kToLaunch[] = {
    R"(until screen == "main_m_scr" 2000)", "tap skip1",   "tap playBtn", "tap gameBtn",
    "until rocket.started == true 400",     "press Bmove",
};

/// From the intro to the hangar, left to settle.
constexpr const char* kToHangar[] = {
    R"(until screen == "main_m_scr" 2000)",
    "tap skip1",
    "tap playBtn",
    "frames 60",
};

/// How far the nose may lean before the tilt is full, in degrees.
constexpr double kFullTiltDegrees = 20.0;

double seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::int64_t nanoseconds(clockid_t clock) {
    constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<std::int64_t>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec;
}

/// The wall clock and, when asked for, the game thread's processor clock (else 0), read together.
struct FrameMark {
    std::int64_t wallNanoseconds;
    std::int64_t threadNanoseconds;

    static FrameMark now(bool withThread) {
        return {nanoseconds(CLOCK_MONOTONIC), withThread ? nanoseconds(CLOCK_THREAD_CPUTIME_ID) : 0};
    }
};

Stage currentStage() {
    const std::string& level = velmorra::Level::instance().level();
    if (level == velmorra::Level::MARS) {
        return Stage::Mars;
    }
    return level == velmorra::Level::SKY ? Stage::Sky : Stage::Space;
}

/// Tilts against the nose's lean, so that the rocket climbs straight: a phone lying face up, its left
/// edge raised to turn the nose to the left.
void steer(host::HeadlessHost& game) {
    const auto body = platform::lookup<platform::PhysicsBodyComponent>("Rocket", "Spatial");
    if (!body) {
        return;
    }
    const double lean = body->rotation() / kFullTiltDegrees;
    game.tilt({std::clamp(lean, -1.0, 1.0), 0.0, 1.0});
}

std::filesystem::path makeSaveFolder(std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmorra-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        error = "cannot make a save folder";
        return {};
    }
    std::ofstream(std::filesystem::path(pattern) / "dravelk2.json") << kStrongRocket;
    return pattern;
}

}  // namespace

template <class Flight>
std::string Pilot::launched(std::span<const char* const> lines, Flight&& flight) {
    std::string error;
    const std::filesystem::path folder = makeSaveFolder(error);
    if (!error.empty()) {
        return error;
    }
    {
        host::HeadlessOptions options;
        options.saveDir = folder;
        options.assets = _assets;
        options.seed = _seed;
        host::HeadlessHost game(options);
        error = game.error();
        if (error.empty()) {
            game.start(velmorra::createApplication());
            host::PlaySession session(game);
            for (const char* line : lines) {
                if (const std::string answer = session.runLine(line); host::PlaySession::isError(answer)) {
                    error = line + std::string(": ") + answer;
                    break;
                }
            }
            if (error.empty()) {
                error = flight(game);
            }
            game.quit();
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return error;
}

FlightRecord Pilot::play(std::span<const char* const> lines, const Frame& frame) {
    FlightRecord record;
    record.error = launched(lines, [&](host::HeadlessHost& game) {
        host::OffscreenCamera& camera = platform::Run::current().single<host::OffscreenCamera>();
        std::string error;
        if (_draw) {
            error = camera.draw(game.stage());
        }
        record.frames.reserve(kMostFrames);
        record.residentKiB.push_back(residentMemoryKiB());
        record.peakKiB = record.residentKiB.back();
        const double wallStart = seconds(CLOCK_MONOTONIC);
        const double cpuStart = seconds(CLOCK_PROCESS_CPUTIME_ID);
        // Reading the thread's processor clock is a system call, dearer than a tenth of a frame, so each
        // reading ends one frame and begins the next; the pilot's steering counts with the frame it feeds.
        FrameMark mark = FrameMark::now(_timeEachFrame);
        while (error.empty() && record.error.empty() && frame(game, record)) {
            game.runFrames(1);
            if (_draw) {
                error = camera.draw(game.stage());
                record.draws += camera.lastFrame().draws;
                record.blendedScreens += camera.lastFrame().blendedScreens;
            }
            const FrameMark end = FrameMark::now(_timeEachFrame);
            record.frames.push_back({currentStage(), end.wallNanoseconds - mark.wallNanoseconds,
                                     end.threadNanoseconds - mark.threadNanoseconds});
            mark = end;
            if (record.frames.size() % kMemoryEveryFrames == 0) {
                record.residentKiB.push_back(residentMemoryKiB());
                record.peakKiB = std::max(record.peakKiB, record.residentKiB.back());
                mark = FrameMark::now(_timeEachFrame);  // the reading of the memory is no frame's work
            }
        }
        record.wallSeconds = seconds(CLOCK_MONOTONIC) - wallStart;
        record.cpuSeconds = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
        record.processPeakKiB = peakMemoryKiB();
        return error.empty() ? record.error : error;
    });
    return record;
}

FlightRecord Pilot::fly() {
    return play(kToLaunch, [onMars = 0](host::HeadlessHost& game, FlightRecord& record) mutable {
        onMars += !record.frames.empty() && record.frames.back().stage == Stage::Mars ? 1 : 0;
        if (onMars >= kFramesOnMars) {
            return false;
        }
        if (record.frames.size() >= static_cast<std::size_t>(kMostFrames)) {
            record.error = "the rocket did not reach Mars";
            return false;
        }
        steer(game);
        return true;
    });
}

FlightRecord Pilot::idleInHangar(int frames) {
    return play(kToHangar, [frames](host::HeadlessHost& /*game*/, FlightRecord& record) {
        return record.frames.size() < static_cast<std::size_t>(frames);
    });
}

std::string Pilot::climb(int frames) {
    return launched(kToLaunch, [&](host::HeadlessHost& game) {
        climbFrames(game, frames);
        return std::string();
    });
}

void climbFrames(host::HeadlessHost& game, int frames) {
    for (int i = 0; i < frames; ++i) {
        steer(game);
        game.runFrames(1);
    }
}

}  // namespace bench
