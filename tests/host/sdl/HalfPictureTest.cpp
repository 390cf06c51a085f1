#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/sdl/SdlTexture.h"

namespace host {
namespace {

/// Whether two surfaces hold the same pixels, row by row.
bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) {
        return false;
    }
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA = static_cast<const std::uint8_t*>(a.pixels) + y * a.pitch;
        const auto* rowB = static_cast<const std::uint8_t*>(b.pixels) + y * b.pitch;
        if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a.w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

// A picture shown at half its baked size or less is read from the copy baked at half the size, which
// must hold exactly what halving the full picture gives: the screen cannot tell which was read.
TEST(HalfPicture, TheBakedHalfCopyHoldsWhatHalvingGives) {
    const std::string art = std::string(VELMORRA_ASSET_DIR) + "/art/";
    for (const char* stem : {"flight/TransferMarsBgArt", "ui/GlowArt", "flight/TeleportSwirlArt"}) {
        SCOPED_TRACE(stem);
        const std::string full = art + stem + ".png";
        const platform::ImageSource withHalf{full, {}, 0, 0, art + stem + ".half.png"};
        for (const int halvings : {1, 2}) {
            SDL_Surface* halved = loadSurface({full, {}, 0, 0, {}}, halvings);
            SDL_Surface* read = loadSurface(withHalf, halvings);
            ASSERT_NE(halved, nullptr);
            ASSERT_NE(read, nullptr);
            EXPECT_TRUE(samePixels(*halved, *read)) << halvings << " halvings";
            SDL_FreeSurface(halved);
            SDL_FreeSurface(read);
        }
    }
    SDL_Surface* missingHalf = loadSurface({art + "ui/GlowArt.png", {}, 0, 0, art + "ui/NoSuch.half.png"}, 1);
    ASSERT_NE(missingHalf, nullptr) << "the full picture is read instead";
    SDL_FreeSurface(missingHalf);
}

}  // namespace
}  // namespace host
