#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/ClipClassRegistry.h"

namespace platform {

class BitmapData;
class DisplayObject;
struct ClipDefinition;
struct PictureEntry;

/// The game's art, clips and sounds by symbol name, one for each run (`instance`). `load` reads the
/// build's manifest and parses every clip file once; making an instance afterwards parses nothing, and
/// every instance of a picture shares one `BitmapData`, so the display layer decodes it once.
///
/// A symbol may be asked for by its plain name or by a dotted class name ("assets.bg.GroundMarsImg"):
/// only the part after the last dot counts.
class AssetLibrary {
  public:
    AssetLibrary();
    ~AssetLibrary();

    /// The run's library.
    static AssetLibrary& instance();

    /// Reads the asset tree the build laid out at `root` (the folder holding manifest.json) and checks
    /// every clip against it. Throws AssetError naming the file, the line and the symbol of the first
    /// fault; the library is then left as it was.
    void load(const std::filesystem::path& root);

    bool has(std::string_view symbol) const;
    /// Every symbol, sounds included, in name order.
    std::vector<std::string> symbols() const;

    /// A new display object of the symbol: a `MovieClip` (or its registered class) for a clip, a
    /// `Bitmap` with its top-left corner at its origin for a picture, a `SimpleButton` or a `Slider`.
    /// Null for a sound or an unknown symbol.
    std::shared_ptr<DisplayObject> create(std::string_view symbol) const;

    /// New pixel data of a picture, the caller's to keep and dispose of; null when there is no such
    /// picture.
    std::shared_ptr<BitmapData> makeBitmapData(std::string_view symbol) const;

    const PictureEntry* picture(std::string_view symbol) const;
    /// The definition of a clip symbol, or null.
    const ClipDefinition* clipDefinition(std::string_view symbol) const;
    /// The file of a sound symbol, or an empty path.
    std::filesystem::path soundPath(std::string_view symbol) const;
    /// The game's font file.
    std::filesystem::path fontPath() const;

    ClipClassRegistry& classes() { return *_classes; }

  private:
    struct Contents;

    std::shared_ptr<Contents> _contents;
    std::shared_ptr<ClipClassRegistry> _classes;
};

}  // namespace platform
