#pragma once

#include <string>
#include <string_view>

namespace host {

/// The game's font draws a few characters badly (the numero sign comes out as a bare "N" and a gap).
/// This rewrites such characters into look-alikes the font draws well, before text is measured or
/// drawn; the game's own strings stay as they are.
std::string withDrawableGlyphs(std::string_view text);

}  // namespace host
