#pragma once

#include <string>

namespace bake {

/// Writes a baked picture at half its size, its pixels exactly those the game's own halving gives, so
/// that a picture shown at half its size is read from the smaller file. Throws BakeError naming the file
/// that cannot be read or written.
void writeHalfPicture(const std::string& png, const std::string& halfPng);

}  // namespace bake
