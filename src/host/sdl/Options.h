#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

/// What the player asked of the game on its command line.
struct Options {
    enum class Action { Play, Help, Version };

    Action action = Action::Play;
    /// Where the records live; empty means the user's data folder.
    std::string saveDir;
    bool fullscreen = false;
};

/// The outcome of reading the command line: the options, or one line saying what was wrong.
struct ParsedOptions {
    std::optional<Options> options;
    std::string error;
};

/// Reads the arguments after the program's name.
ParsedOptions parseOptions(const std::vector<std::string>& args);

/// The text `--help` prints.
std::string usageText(const std::string& program);

}  // namespace host
