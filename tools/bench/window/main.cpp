// The least a game can show: a window of the game's size with an accelerated renderer, cleared and
// presented until it is closed. The benchmark measures the game against it.
//   velmorra-bench-window [--frames N]
// With --frames it stops after N frames past the first and prints its processor time over them as
// {"frames": N, "cpuSeconds": S}.

#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int kWidth = 480;
constexpr int kHeight = 800;
constexpr Uint32 kFrameMilliseconds = 33;

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The frames to time, or 0 to run until closed; -1 for arguments it does not know.
long framesAsked(int argc, char** argv) {
    if (argc == 1) {
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--frames") == 0) {
        const long frames = std::strtol(argv[2], nullptr, 10);
        return frames > 0 ? frames : -1;
    }
    return -1;
}
}  // namespace

int main(int argc, char** argv) {
    const long frames = framesAsked(argc, argv);
    if (frames < 0) {
        std::fputs("usage: velmorra-bench-window [--frames N]\n", stderr);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "velmorra-bench-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Velmorra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window != nullptr
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "velmorra-bench-window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    double timedFrom = 0.0;
    long shown = 0;
    for (bool open = true; open && (frames == 0 || shown <= frames); ++shown) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            open = open && event.type != SDL_QUIT;
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (shown == 0) {
            // The first frame opens the window and the driver; what is timed is the frames after it.
            timedFrom = processSeconds();
        }
        SDL_Delay(kFrameMilliseconds);
    }
    if (frames > 0) {
        std::printf("{\"frames\": %ld, \"cpuSeconds\": %.6f}\n", frames, processSeconds() - timedFrom);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
