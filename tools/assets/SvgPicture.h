#pragma once

#include <string>

namespace bake {

/// What the game needs to know of a picture without decoding it. Sizes are logical pixels, as the
/// SVG's root `width` and `height` give them; the registration point is the SVG's origin, measured
/// from the picture's top-left corner.
struct SvgPicture {
    std::string symbol;
    std::string png;  ///< baked file, relative to the asset root
    std::string source;
    double width = 0.0;
    double height = 0.0;
    double originX = 0.0;
    double originY = 0.0;
    double scale = 1.0;  ///< baked pixels per logical pixel
    std::string half{};  ///< the copy baked at half the size, relative to the asset root; empty if none
};

/// The symbol a file stands for: its stem, and of a dotted stem only the part after the last dot.
std::string symbolOfPath(const std::string& path);

/// Reads the root of an SVG file; throws BakeError naming the file, line and symbol when the file is
/// not well-formed or its root lacks a usable `width`, `height` or `viewBox`.
SvgPicture readSvgPicture(const std::string& svgPath, const std::string& png, double scale);

void writeFragment(const SvgPicture& picture, const std::string& fragmentPath);

}  // namespace bake
