/*
 * Turns one line of a play script into a command, and evaluates the conditions that some commands
 * carry against a state in JSON. A line loses its comment, gives up its first word as the
 * command's name, and is then read by the rules of that command. Failures come back as a text
 * beside an empty command, not as exceptions. The words are views into the caller's line, so
 * whatever a command keeps is copied into it before parsing ends.
 */
#include "host/headless/PlayCommand.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace host {

namespace {

using Kind = PlayCommand::Kind;
using Json = nlohmann::ordered_json;

// The std::less<> comparison lets find take a string_view without first building a string.
const std::map<std::string, Kind, std::less<>>& kinds() {
    static const std::map<std::string, Kind, std::less<>> table{
        {"frames", Kind::Frames},   {"until", Kind::Until},         {"expect", Kind::Expect},
        {"tap", Kind::Tap},         {"press", Kind::Press},         {"release", Kind::Release},
        {"tap-at", Kind::TapAt},    {"tilt", Kind::Tilt},           {"key", Kind::Key},
        {"focus", Kind::Focus},     {"challenge", Kind::Challenge}, {"state", Kind::State},
        {"symbols", Kind::Symbols}, {"shot", Kind::Shot},           {"answer", Kind::Answer},
        {"network", Kind::Network}, {"deliver", Kind::Deliver},     {"steer", Kind::Steer},
        {"monkey", Kind::Monkey},   {"touchable", Kind::Touchable}, {"memory", Kind::Memory},
    };
    return table;
}

constexpr std::array<std::string_view, 6> kOps{"==", "!=", "<=", ">=", "<", ">"};

/// The line without its comment and outer blanks.
std::string_view uncommented(std::string_view line) {
    // A # inside double quotes belongs to the value: for expect name == "a#1" # note, the part
    // kept ends after "a#1".
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (quoted && line[i] == '\\') {
            // Skips the escaped character, so \" does not end the quoted part.
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && line[i] == '#') {
            line = line.substr(0, i);
            break;
        }
    }
    // The carriage return is trimmed too, so lines with Windows endings read the same.
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

/// Splits off the first word; `rest` keeps what follows, trimmed.
std::string_view word(std::string_view& rest) {
    // Expects text without leading blanks; otherwise the word would come out empty. With no blank
    // left, the whole text is the word and rest becomes empty, which is what ends the loop in
    // words.
    const std::size_t end = rest.find_first_of(" \t");
    std::string_view first = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    const std::size_t next = rest.find_first_not_of(" \t");
    rest = next == std::string_view::npos ? std::string_view() : rest.substr(next);
    return first;
}

std::vector<std::string_view> words(std::string_view rest) {
    std::vector<std::string_view> all;
    while (!rest.empty()) {
        all.push_back(word(rest));
    }
    return all;
}

// A whole number from 0 up to the largest int. Empty text, a leading plus, a negative value, an
// overflow or anything left over, as in 12x, gives nullopt.
std::optional<int> count(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> number(std::string_view text) {
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads inf and nan, which the last test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

/// FIELD OP VALUE, where VALUE is the rest of the text.
ParsedPlayLine condition(std::string_view rest, PlayCommand command) {
    const std::string_view field = word(rest);
    const std::string_view op = word(rest);
    // The operator needs blanks around it: score>=10 is a single word and ends here.
    if (field.empty() || op.empty() || rest.empty()) {
        return {std::nullopt, "expected FIELD OP VALUE"};
    }
    bool known = false;
    for (std::string_view candidate : kOps) {
        known = known || candidate == op;
    }
    if (!known) {
        return {std::nullopt, "unknown comparison " + std::string(op)};
    }
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value. Text
    // has to be quoted: == "menu" is read, == menu is refused.
    Json value = Json::parse(rest, nullptr, false);
    if (value.is_discarded()) {
        return {std::nullopt, "not a JSON value: " + std::string(rest)};
    }
    // The command came in by value with its kind, and for until its count, already set; only the
    // condition is added.
    command.condition = PlayCondition{std::string(field), std::string(op), std::move(value)};
    return {std::move(command), {}};
}

ParsedPlayLine wrongArguments(std::string_view name, std::string_view usage) {
    return {std::nullopt, std::string(name) + " takes " + std::string(usage)};
}

}  // namespace

ParsedPlayLine parsePlayLine(std::string_view line) {
    std::string_view rest = uncommented(line);
    if (rest.empty()) {
        // A blank line or a lone comment yields neither a command nor an error text.
        return {};
    }
    const std::string_view name = word(rest);
    const auto found = kinds().find(name);
    if (found == kinds().end()) {
        return {std::nullopt, "unknown command " + std::string(name)};
    }
    PlayCommand command;
    command.kind = found->second;
    // These two are handled before the split into words, because their JSON value may hold blanks.
    switch (command.kind) {
        case Kind::Expect:
            return condition(rest, command);
        case Kind::Until: {
            // The limit is the last word; the value before it may hold blanks.
            const std::size_t cut = rest.find_last_of(" \t");
            // For until score >= 10 600 the limit is 600 and the condition score >= 10. If the
            // limit is left out, 10 is taken for it, and condition then refuses "score >=" for its
            // missing value.
            const std::optional<int> limit =
                cut == std::string_view::npos ? std::nullopt : count(rest.substr(cut + 1));
            if (!limit) {
                return wrongArguments(name, "FIELD OP VALUE N");
            }
            command.count = *limit;
            return condition(rest.substr(0, cut), command);
        }
        default:
            break;
    }
    const std::vector<std::string_view> args = words(rest);
    switch (command.kind) {
        case Kind::Frames: {
            const std::optional<int> frames = args.size() == 1 ? count(args[0]) : std::nullopt;
            if (!frames) {
                return wrongArguments(name, "a frame count");
            }
            command.count = *frames;
            break;
        }
        case Kind::TapAt:
        case Kind::Tilt: {
            const std::size_t wanted = command.kind == Kind::TapAt ? 2 : 3;
            if (args.size() != wanted) {
                return wrongArguments(name, command.kind == Kind::TapAt ? "X Y" : "X Y Z");
            }
            for (std::string_view arg : args) {
                const std::optional<double> value = number(arg);
                if (!value) {
                    return {std::nullopt, "not a number: " + std::string(arg)};
                }
                command.numbers.push_back(*value);
            }
            break;
        }
        case Kind::Steer: {
            if (args.size() == 1 && args[0] == "off") {
                // Off leaves the numbers empty, which tells it apart from a heading of 0.
                break;
            }
            const std::optional<double> heading = args.size() == 1 ? number(args[0]) : std::nullopt;
            if (!heading) {
                return wrongArguments(name, "a heading in degrees, or off");
            }
            command.numbers.push_back(*heading);
            break;
        }
        case Kind::Answer: {
            // Read with number because count refuses negatives: -1 passes here, while 1.5 fails
            // the trunc test.
            const std::optional<double> value = args.size() == 1 ? number(args[0]) : std::nullopt;
            if (!value || *value != std::trunc(*value)) {
                return wrongArguments(name, "a button index");
            }
            command.count = static_cast<int>(*value);
            break;
        }
        case Kind::Key:
            if (args.size() != 1 || (args[0] != "back" && args[0] != "escape")) {
                return wrongArguments(name, "back or escape");
            }
            command.text = args[0];
            break;
        case Kind::Focus:
        case Kind::Network:
            if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) {
                return wrongArguments(name, "on or off");
            }
            command.text = args[0];
            break;
        case Kind::Tap:
        case Kind::Press:
        case Kind::Release:
        case Kind::Challenge:
        case Kind::Shot:
        case Kind::Deliver:
            if (args.size() != 1) {
                return wrongArguments(name, command.kind == Kind::Shot ? "a file" : "one name");
            }
            command.text = args[0];
            break;
        case Kind::Monkey: {
            const std::optional<int> frames = args.size() == 2 ? count(args[1]) : std::nullopt;
            // The seed stays text, as count would refuse one beyond the range of int. Only digits
            // pass, so a sign is refused.
            const bool seeded =
                !args.empty() && args[0].find_first_not_of("0123456789") == std::string_view::npos;
            if (!frames || !seeded) {
                return wrongArguments(name, "SEED FRAMES");
            }
            command.text = args[0];
            command.count = *frames;
            break;
        }
        case Kind::State:
        case Kind::Symbols:
        case Kind::Touchable:
        case Kind::Memory:
            if (!args.empty()) {
                return wrongArguments(name, "nothing");
            }
            break;
        default:
            break;
    }
    return {std::move(command), {}};
}

// Follows the dotted path one key at a time: items.2.name takes the object's member items, then
// element 2 of that array, then its name. A step that leads nowhere gives JSON null, the same as a
// field that holds null.
Json PlayCondition::read(const Json& state) const {
    const Json* at = &state;
    std::string_view rest = field;
    while (!rest.empty()) {
        const std::size_t dot = rest.find('.');
        const std::string key(rest.substr(0, dot));
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
        // Tested first because operator[] on a const object requires the key to exist.
        if (at->is_object() && at->contains(key)) {
            at = &(*at)[key];
        } else if (const std::optional<int> index = count(key);
                   at->is_array() && index && static_cast<std::size_t>(*index) < at->size()) {
            at = &(*at)[static_cast<std::size_t>(*index)];
        } else {
            return nullptr;
        }
    }
    return *at;
}

// Equality works across types, so a missing field satisfies == null and also != 5.
bool PlayCondition::holds(const Json& state) const {
    const Json actual = read(state);
    if (op == "==") {
        return actual == value;
    }
    if (op == "!=") {
        return actual != value;
    }
    // The library orders values of different types as well, with null below numbers, so without
    // this test a missing field would satisfy < 5. Two strings compare by character, which puts
    // "10" before "9".
    const bool comparable =
        (actual.is_number() && value.is_number()) || (actual.is_string() && value.is_string());
    if (!comparable) {
        return false;
    }
    if (op == "<") {
        return actual < value;
    }
    if (op == "<=") {
        return actual <= value;
    }
    if (op == ">") {
        return actual > value;
    }
    // What remains is >=, since condition lets through only the operators in kOps.
    return actual >= value;
}

}  // namespace host
