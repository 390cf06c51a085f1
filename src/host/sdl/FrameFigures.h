#pragma once

namespace host {

/// What the last frame put on the screen: the renderer's calls and the area painted with blending, in
/// screens. A frame that was not drawn again counts nothing.
struct FrameFigures {
    int draws = 0;
    double blendedScreens = 0.0;
};

}  // namespace host
