// Loaded into a program before it starts, this notes the moment its first picture is on the screen and
// how much memory it holds then, and ends the program there. The note goes to the file named by
// VELMORRA_BENCH_NOTE as "<monotonic nanoseconds> <peak resident KiB>".

#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

std::int64_t peakKiB() {
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "VmHWM:") {
            std::int64_t kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
    using Present = void (*)(void*);
    static const auto next = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    next(renderer);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (const char* note = std::getenv("VELMORRA_BENCH_NOTE")) {
        std::ofstream(note) << now.tv_sec * kNanosecondsPerSecond + now.tv_nsec << ' ' << peakKiB() << '\n';
    }
    _exit(0);
}
