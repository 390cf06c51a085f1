#pragma once

namespace host {

/// Runs the game in the page's canvas from the browser's animation frames, and returns at once: the
/// browser goes on calling the game after `main` ends. What stops it from starting (no WebGL, no
/// assets) is said in one line on the console, and the page stays as it is.
void runWebHost();

}  // namespace host
