#pragma once

#include <string>
#include <tuple>

#include "platform/display/ColorTransform.h"

namespace platform {

/// A placed child's pose and text as a clip's art gives them on one frame.
struct ChildPose {
    double x = 0.0;
    double y = 0.0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double rotation = 0.0;
    double alpha = 1.0;
    ColorTransform tint;
    /// The key's text, which the definition keeps; null leaves a text field's text alone.
    const std::string* text = nullptr;

    /// The same pose and the same text, wherever the text is kept.
    friend bool operator==(const ChildPose& a, const ChildPose& b) {
        const bool sameText =
            a.text == b.text || (a.text != nullptr && b.text != nullptr && *a.text == *b.text);
        return sameText && std::tie(a.x, a.y, a.scaleX, a.scaleY, a.rotation, a.alpha, a.tint) ==
                               std::tie(b.x, b.y, b.scaleX, b.scaleY, b.rotation, b.alpha, b.tint);
    }
};

}  // namespace platform
