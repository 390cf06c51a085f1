#include "host/sdl/GlyphSubstitutes.h"

#include <array>
#include <utility>

namespace host {

namespace {
struct Substitute {
    std::string_view from;
    std::string_view to;
};

// UTF-8 sequences: U+2116 NUMERO SIGN becomes "N" and U+00BA MASCULINE ORDINAL INDICATOR.
constexpr std::array kSubstitutes{Substitute{"\xE2\x84\x96", "N\xC2\xBA"}};
}  // namespace

std::string withDrawableGlyphs(std::string_view text) {
    std::string out(text);
    for (const Substitute& substitute : kSubstitutes) {
        for (std::size_t at = out.find(substitute.from); at != std::string::npos;
             at = out.find(substitute.from, at + substitute.to.size())) {
            out.replace(at, substitute.from.size(), substitute.to);
        }
    }
    return out;
}

}  // namespace host
