#pragma once

#include <string>

#include "platform/display/ColorTransform.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

/// How a text field grows to fit its text: not at all, or keeping its left edge, centre or right edge.
enum class TextAutoSize { None, Left, Center, Right };

/// The look of a text field's characters. Sizes are scene pixels.
struct TextFormat {
    std::string font = "Play";
    bool bold = false;
    double size = 12.0;
    Rgb color = 0x000000;
    TextAlign align = TextAlign::Left;
    /// Extra space between lines, pixels.
    double leading = 0.0;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

}  // namespace platform
