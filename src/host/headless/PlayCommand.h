#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace host {

/// A test on the state: a dotted path into it, a comparison and a JSON value.
struct PlayCondition {
    std::string field;
    std::string op;  ///< one of == != < <= > >=
    nlohmann::ordered_json value;

    /// Whether the test holds on `state`. A path through a missing field or a null reads as null; an
    /// ordering holds only between two numbers or two strings.
    bool holds(const nlohmann::ordered_json& state) const;
    /// What the field reads on `state`.
    nlohmann::ordered_json read(const nlohmann::ordered_json& state) const;
};

/// One line of a play script, read and checked but not yet run.
struct PlayCommand {
    enum class Kind {
        Frames,
        Until,
        Expect,
        Tap,
        Press,
        Release,
        TapAt,
        Tilt,
        Key,
        Focus,
        Challenge,
        State,
        Symbols,
        Shot,
        Answer,
        Network,
        Deliver,
        Monkey,
        Touchable,
        Memory,
        Steer
    };
    Kind kind = Kind::State;
    /// The frame count of `frames` and `monkey`, the limit of `until`.
    int count = 0;
    /// The path, file, key name, challenge id, on/off word or the monkey's seed.
    std::string text;
    /// The point of `tap-at`, the reading of `tilt`, the heading of `steer` (none for `steer off`).
    std::vector<double> numbers;
    std::optional<PlayCondition> condition;
};

/// A line read: a command, nothing (blank or comment), or why it is not a command.
struct ParsedPlayLine {
    std::optional<PlayCommand> command;
    std::string error;
};

/// Reads one line. `#` outside a JSON string starts a comment.
ParsedPlayLine parsePlayLine(std::string_view line);

}  // namespace host
