#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/sdl/GlyphSubstitutes.h"
#include "host/sdl/SdlFontEngine.h"
#include "host/sdl/SdlLibraries.h"
#include "platform/display/FontEngine.h"

using host::withDrawableGlyphs;

TEST(FontGlyphsTest, TheNumeroSignBecomesALookAlikeAndOtherTextStays) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"Object \u2116 2", "Object N\u00BA 2"},
        {"\u2116\u2116", "N\u00BAN\u00BA"},
        {"Altitude 1200 ft", "Altitude 1200 ft"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withDrawableGlyphs(c.in), c.out) << c.in;
    }
}

// The font's own numero glyph drew a bare "N" with empty space after it; whatever is drawn for the sign
// must put ink in the right part of its box.
TEST(FontGlyphsTest, TheNumeroSignIsDrawnWithInkAfterTheN) {
    host::SdlLibraries libraries(false);
    host::SdlFontEngine fonts(std::string(VELMORRA_ASSET_DIR) + "/fonts/Play-Bold.ttf");
    ASSERT_TRUE(fonts.ok());
    constexpr int kPixelSize = 48;
    const platform::TextImage image = fonts.rasterize(platform::Font{}, kPixelSize, "\u2116");
    ASSERT_GT(image.width, 0);
    constexpr int kChannels = 4;
    constexpr std::uint8_t kInk = 128;
    int inkRight = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = image.width * 2 / 3; x < image.width; ++x) {
            const auto alpha = image.rgba[(static_cast<std::size_t>(y) * image.width + x) * kChannels + 3];
            inkRight += alpha >= kInk ? 1 : 0;
        }
    }
    EXPECT_GT(inkRight, kPixelSize / 2) << "the right third of the sign is empty";
}
