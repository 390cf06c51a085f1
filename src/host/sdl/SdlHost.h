#pragma once

#include "host/sdl/Options.h"

namespace host {

/// Runs the game in a window until the player closes it or the game leaves. Returns the exit status;
/// what stops it from starting (no display, no assets) is said in one line on standard error.
int runSdlHost(const Options& options);

}  // namespace host
