#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/display/FontEngine.h"

namespace platform {

/// Widths of lines of text already measured, for the run: counters and labels that change every frame
/// keep showing the same few strings, and asking the font engine each time costs more than the rest of
/// laying them out.
class TextMeasures {
  public:
    /// The advance width of `text`, as `engine` measures it.
    double measure(const FontEngine& engine, const Font& font, int pixelSize, std::string_view text);

    /// Past this many widths the table starts again, so that ever-new strings cannot grow it without end.
    static constexpr std::size_t kMostKept = 4096;

  private:
    std::unordered_map<std::string, double> _widths;
};

}  // namespace platform
