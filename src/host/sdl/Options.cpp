/*
 * Reads the command line into an options value in one pass from left to right, and supplies the
 * help text. The first argument it cannot use ends the pass with an error and no options;
 * otherwise a later choice of action replaces an earlier one, so `--help --version` ends as
 * Version.
 */
#include "host/sdl/Options.h"

namespace host {

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.action = Options::Action::Help;
        } else if (arg == "--version") {
            options.action = Options::Action::Version;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--save-dir") {
            // An empty folder is refused because an empty `saveDir` already means the user's data
            // folder. Any other next argument is taken as it stands: `--save-dir --help` names a
            // folder called "--help".
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                return {std::nullopt, "option --save-dir needs a folder"};
            }
            // Steps over the folder, or the loop would read it as an option of its own.
            options.saveDir = args[++i];
        } else if (arg.starts_with("--save-dir=")) {
            options.saveDir = arg.substr(std::string("--save-dir=").size());
            if (options.saveDir.empty()) {
                return {std::nullopt, "option --save-dir needs a folder"};
            }
        } else {
            return {std::nullopt, "unknown option " + arg + " (try --help)"};
        }
    }
    return {options, {}};
}

std::string usageText(const std::string& program) {
    return "usage: " + program +
           " [--save-dir DIR] [--fullscreen] [--help] [--version]\n"
           "  --save-dir DIR  keep the saved game in DIR instead of the user's data folder\n"
           "  --fullscreen    start on the whole screen\n"
           "  --help          show this text\n"
           "  --version       show the version\n"
           "Keys: mouse = finger, Left/Right or A/D tilt, Up/W/Space boost, Down/S engine off,\n"
           "      Escape resumes, Backspace is the back key.\n";
}

}  // namespace host
