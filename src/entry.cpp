// Runs the game in a window.

#include <cstdio>
#include <string>
#include <vector>

#include "host/sdl/Options.h"
#include "host/sdl/SdlHost.h"

// The build gives the version from the project's own.
#ifndef VELMORRA_VERSION
#error "VELMORRA_VERSION is set by the build"
#endif

int main(int argc, char** argv) {
    // `argc` may be 0, in which case `argv[0]` holds no name and the fixed one is used.
    const std::string program = argc > 0 ? argv[0] : "velmorra";
    // Skips the program name only when there is one: with `argc` 3 the options are `argv[1]` and
    // `argv[2]`.
    const host::ParsedOptions parsed =
        host::parseOptions(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "velmorra: %s\n", parsed.error.c_str());
        return 2;
    }
    switch (parsed.options->action) {
        case host::Options::Action::Help:
            std::fputs(host::usageText(program).c_str(), stdout);
            return 0;
        case host::Options::Action::Version:
            std::printf("velmorra %s\n", VELMORRA_VERSION);
            return 0;
        case host::Options::Action::Play:
            break;
    }
    // Only `Play` gets this far; the host's result becomes the exit status.
    return host::runSdlHost(*parsed.options);
}
