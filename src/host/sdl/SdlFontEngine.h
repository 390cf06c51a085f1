#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/display/FontEngine.h"

typedef struct _TTF_Font TTF_Font;

namespace host {

/// Text through SDL_ttf from the game's own font file. Every family and weight is drawn with that one
/// font, so a system without fonts draws the same text. Fonts are opened once per pixel size.
class SdlFontEngine final : public platform::FontEngine {
  public:
    explicit SdlFontEngine(std::string fontPath);
    ~SdlFontEngine() override;
    SdlFontEngine(const SdlFontEngine&) = delete;
    SdlFontEngine& operator=(const SdlFontEngine&) = delete;

    /// False when the font file cannot be opened.
    bool ok() const;

    double measure(const platform::Font& font, int pixelSize, std::string_view text) const override;
    double lineHeight(const platform::Font& font, int pixelSize) const override;
    platform::TextImage rasterize(const platform::Font& font, int pixelSize,
                                  std::string_view text) const override;

  private:
    TTF_Font* open(int pixelSize) const;

    std::string _path;
    mutable std::map<int, TTF_Font*> _fonts;
};

}  // namespace host
