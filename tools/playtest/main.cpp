// Plays the real game on the headless host from a script or standard input: one command a line, one
// flushed answer line each.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "host/headless/HeadlessHost.h"
#include "host/headless/PlaySession.h"
#include "platform/app/Application.h"

namespace {

// Kept apart from status 1, which this program returns when a script cannot be read, the game
// cannot be set up or a script command fails.
constexpr int kUsageError = 2;

// When error is not empty, parsing stopped there and the other fields may be incomplete. An empty
// script means that commands come from standard input.
struct Arguments {
    host::HeadlessOptions options;
    std::string script;
    std::string error;
};

std::filesystem::path besideProgram(const char* argv0) {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without the link, the path the program was called by is made absolute against the working
    // directory instead.
    if (error) {
        self = std::filesystem::absolute(argv0);
    }
    return self.parent_path() / "assets";
}

Arguments parse(int argc, char** argv) {
    Arguments parsed;
    parsed.options.assets = besideProgram(argv[0]);
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool valued =
            arg == "--save-dir" || arg == "--seed" || arg == "--arch" || arg == "--challenges";
        // Checked before the branches below step on to the value, so none of them reads past the
        // last argument.
        if (valued && i + 1 >= args.size()) {
            parsed.error = "option " + arg + " needs a value";
            return parsed;
        }
        if (arg == "--save-dir") {
            parsed.options.saveDir = args[++i];
        } else if (arg == "--seed") {
            char* end = nullptr;
            parsed.options.seed = std::strtoull(args[++i].c_str(), &end, 10);
            // end stops at the first character that is not part of the number, so "12x" is refused
            // at the x. An empty value also ends at the terminator and needs its own test.
            if (end == nullptr || *end != '\0' || args[i].empty()) {
                parsed.error = "not a seed: " + args[i];
                return parsed;
            }
        } else if (arg == "--arch") {
            parsed.options.arch = args[++i];
        } else if (arg == "--challenges") {
            // A second script name ends up here too, since only one is accepted.
            parsed.options.challenges = args[++i];
        } else if (arg.starts_with("--") || !parsed.script.empty()) {
            parsed.error = "unknown option " + arg;
            return parsed;
        } else {
            parsed.script = arg;
        }
    }
    return parsed;
}

void say(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    // A program driving this one through a pipe may wait for the answer before it sends the next
    // command, so the line cannot stay in the buffer.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments args = parse(argc, argv);
    if (!args.error.empty()) {
        std::fprintf(
            stderr,
            "velmorra-playtest: %s\nusage: velmorra-playtest [--save-dir DIR] [--seed N] [--arch NAME] "
            "[--challenges FILE] [SCRIPT]\n",
            args.error.c_str());
        return kUsageError;
    }
    std::ifstream file;
    if (!args.script.empty()) {
        file.open(args.script);
        if (!file) {
            std::fprintf(stderr, "velmorra-playtest: cannot read %s\n", args.script.c_str());
            return 1;
        }
    }
    host::HeadlessHost game(args.options);
    // The host reports a failed set-up through error, which is checked before the application is
    // started on it.
    if (!game.error().empty()) {
        std::fprintf(stderr, "velmorra-playtest: %s\n", game.error().c_str());
        return 1;
    }
    game.start(velmorra::createApplication());
    host::PlaySession session(game);
    std::istream& in = args.script.empty() ? std::cin : file;
    std::string line;
    // Each line read is counted, including those that give no answer, so the number in an error
    // message is the line in the script.
    for (int number = 1; std::getline(in, line) && !game.exitRequested(); ++number) {
        const std::string answer = session.runLine(line);
        if (answer.empty()) {
            continue;
        }
        say(answer);
        // A script ends at its first error with status 1, while commands from standard input carry
        // on after one.
        if (!args.script.empty() && host::PlaySession::isError(answer)) {
            std::fprintf(stderr, "velmorra-playtest: %s:%d: %s\n", args.script.c_str(), number,
                         answer.c_str());
            return 1;
        }
    }
    game.quit();
    return 0;
}
