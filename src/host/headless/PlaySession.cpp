/*
 * Turns one line of a play script into one answer string. A line is parsed first, and only a
 * parsed command reaches the dispatch, which calls the headless host, one of its recording
 * services or the probe commands. Host calls that can fail give back a reason, empty for success,
 * and a shared helper turns that into the answer. An alert's answer is posted here and heard only
 * once a later command runs a frame.
 */
#include "host/headless/PlaySession.h"

#include "host/headless/HeadlessHost.h"
#include "host/headless/PhoneServices.h"
#include "host/headless/ProbeCommands.h"
#include "host/headless/RecordingAlerts.h"
#include "host/headless/RecordingSystem.h"
#include "platform/app/DriverHooks.h"
#include "platform/core/Run.h"

namespace host {

namespace {
const std::string kOk = "ok";

// An empty `error` means success, so a host call's result can be passed straight in: "" gives "ok"
// and "no button" gives "error: no button". PlaySession::isError looks for that same prefix.
std::string answer(const std::string& error) {
    return error.empty() ? kOk : "error: " + error;
}
}  // namespace

std::string PlaySession::runLine(std::string_view line) {
    const ParsedPlayLine parsed = parsePlayLine(line);
    if (!parsed.command) {
        // Neither a command nor an error means a blank line or a comment, which answers "" and not
        // "ok".
        return parsed.error.empty() ? "" : answer(parsed.error);
    }
    return run(*parsed.command);
}

// Tests before it runs a frame, so a condition that already holds costs none. With a count of 3
// the state is tested up to four times, after 0, 1, 2 and 3 frames, and the error comes after
// exactly three. `command.condition` must be set.
std::string PlaySession::until(const PlayCommand& command) {
    const PlayCondition& test = *command.condition;
    for (int frame = 0;; ++frame) {
        const HeadlessHost::Json state = _host.state();
        if (test.holds(state)) {
            return kOk;
        }
        // Comes after the test, so the state left by the last allowed frame still counts.
        if (frame >= command.count) {
            return answer(test.field + " is " + test.read(state).dump() + " after " +
                          std::to_string(command.count) + " frames");
        }
        _host.runFrames(1);
    }
}

// A command built by hand must fill the fields its kind uses, as `parsePlayLine` is expected to:
// the condition and the entries of `numbers` are read here without a check.
std::string PlaySession::run(const PlayCommand& command) {
    using Kind = PlayCommand::Kind;
    switch (command.kind) {
        case Kind::Frames:
            _host.runFrames(command.count);
            return kOk;
        case Kind::Until:
            return until(command);
        case Kind::Expect: {
            const HeadlessHost::Json state = _host.state();
            if (command.condition->holds(state)) {
                return kOk;
            }
            return answer(command.condition->field + " is " + command.condition->read(state).dump());
        }
        case Kind::Tap:
            return answer(_host.tap(command.text));
        case Kind::Press:
            return answer(_host.press(command.text));
        case Kind::Release:
            return answer(_host.release(command.text));
        case Kind::TapAt:
            _host.tapAt(command.numbers[0], command.numbers[1]);
            return kOk;
        case Kind::Tilt:
            _host.tilt({command.numbers[0], command.numbers[1], command.numbers[2]});
            return kOk;
        case Kind::Steer:
            // No numbers stands for `steer off` and is passed on as nullopt, which keeps it apart
            // from a heading of 0.
            _host.steer(command.numbers.empty() ? std::nullopt : std::optional<double>(command.numbers[0]));
            return kOk;
        case Kind::Key:
            _host.key(command.text == "back" ? platform::Key::Back : platform::Key::Escape);
            return kOk;
        case Kind::Focus:
            _host.focus(command.text == "on");
            return kOk;
        case Kind::Network:
            _host.network().setConnected(command.text == "on");
            return kOk;
        case Kind::Deliver:
            if (!_host.phone()) {
                return answer("only a phone (--arch ARM) has outside services");
            }
            return _host.phone()->deliver(command.text) ? kOk : answer("no such event: " + command.text);
        case Kind::Answer:
            // For this kind `count` carries the index of the button to press.
            return _host.alerts().answer(command.count) ? kOk : answer("no alert is showing");
        case Kind::Challenge: {
            // The hook may be empty, and calling an empty std::function would throw. When set, it
            // reports as the host calls do, with "" for success.
            const auto& select = platform::Run::current().single<platform::DriverHooks>().selectChallenge;
            if (!select) {
                return answer("this game has no challenges to select");
            }
            return answer(select(command.text));
        }
        case Kind::State:
            return _host.state().dump();
        case Kind::Symbols:
            return nlohmann::json(_host.symbols()).dump();
        case Kind::Shot:
            return answer(_host.shot(command.text));
        case Kind::Monkey:
        case Kind::Touchable:
        case Kind::Memory:
            return runProbe(_host, command);
    }
    // Each enumerator has a case that returns, so only a value outside the enum gets here.
    return answer("unknown command");
}

}  // namespace host
