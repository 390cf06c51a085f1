/*
 * Runs the probe commands: a seeded random player, a list of what can be touched, and the
 * process's memory figures. The dispatcher picks by kind, and each probe answers with one line of
 * JSON, except that a fault found by the random player takes the place of its report.
 */
#include "host/headless/ProbeCommands.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "host/headless/HeadlessHost.h"
#include "host/headless/LiveMemory.h"
#include "host/headless/Monkey.h"
#include "host/headless/Touchables.h"

namespace host {

namespace {

using Json = nlohmann::ordered_json;

std::string monkey(HeadlessHost& host, const PlayCommand& command) {
    // The seed travels as text and is read in base 10; text that starts with no number gives 0.
    Monkey player(host, std::strtoull(command.text.c_str(), nullptr, 10));
    if (const std::string fault = player.play(command.count); !fault.empty()) {
        return "error: " + fault;
    }
    return player.report().dump();
}

std::string touchable(HeadlessHost& host) {
    // Made an array from the start, so that a stage with nothing to touch answers `[]` and not
    // `null`.
    Json list = Json::array();
    for (const Touchable& each : touchablesOn(host.stage())) {
        list.push_back({{"name", each.name}, {"x", each.scene.x}, {"y", each.scene.y}});
    }
    return list.dump();
}

std::string memory() {
    const LiveMemory held = LiveMemory::now();
    return Json{{"live", held.live}, {"resident", held.resident}}.dump();
}

}  // namespace

std::string runProbe(HeadlessHost& host, const PlayCommand& command) {
    switch (command.kind) {
        case PlayCommand::Kind::Monkey:
            return monkey(host, command);
        case PlayCommand::Kind::Touchable:
            return touchable(host);
        case PlayCommand::Kind::Memory:
            return memory();
        default:
            return "error: not a probe";
    }
}

}  // namespace host
