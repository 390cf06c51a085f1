#pragma once

#include <string>

#include "host/headless/PlayCommand.h"

namespace host {

class HeadlessHost;

/// The commands that probe the game rather than play it as a script would: `monkey SEED FRAMES` (a
/// seeded random player; its report, or an error with the first fault), `touchable` (what a finger
/// can reach now) and `memory` (the bytes the process holds). Answers as a play command does.
std::string runProbe(HeadlessHost& host, const PlayCommand& command);

}  // namespace host
