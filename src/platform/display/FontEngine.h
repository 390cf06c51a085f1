#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A font by family name and weight.
struct Font {
    std::string family = "Play";
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

/// A line of text drawn white on transparent: RGBA, 8 bits a channel, the glyphs' coverage in alpha.
struct TextImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Measures and draws lines of text (UTF-8) for text fields. Sizes are pixels; a host provides the real
/// one, and tests and the headless host use `FixedFontEngine`. Line breaking is the text field's.
class FontEngine {
  public:
    virtual ~FontEngine() = default;

    /// The advance width of a line of text.
    virtual double measure(const Font& font, int pixelSize, std::string_view text) const = 0;
    /// The distance from one line's top to the next one's.
    virtual double lineHeight(const Font& font, int pixelSize) const = 0;
    /// Draws a line; its height is the line height, its width at least the measured width.
    virtual TextImage rasterize(const Font& font, int pixelSize, std::string_view text) const = 0;

    /// The run's font engine: the one a host installed, or a `FixedFontEngine`.
    static const FontEngine& current();
    static void install(std::shared_ptr<const FontEngine> engine);
};

/// A font engine with fixed metrics: every character (UTF-8 code point) is 0.5 of the size wide and a
/// line is 1.25 of the size high. It draws solid boxes.
class FixedFontEngine : public FontEngine {
  public:
    static constexpr double kAdvance = 0.5;
    static constexpr double kLineHeight = 1.25;

    double measure(const Font& font, int pixelSize, std::string_view text) const override;
    double lineHeight(const Font& font, int pixelSize) const override;
    TextImage rasterize(const Font& font, int pixelSize, std::string_view text) const override;
};

}  // namespace platform
