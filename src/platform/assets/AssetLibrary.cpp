/*
 * Loads the asset manifest and clip files into one `Contents` object, then answers lookups and
 * makes display objects from it. A load builds a fresh `Contents` aside and puts it in place only
 * after all checks pass, so a failed load leaves the earlier assets usable. Symbols are looked up
 * by their last dotted part. Pictures, clips, buttons and sliders become display objects, with
 * nested symbols made through the same `Contents`; sounds are given out only as paths.
 */
#include "platform/assets/AssetLibrary.h"

#include <algorithm>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetError.h"
#include "platform/assets/ClipCatalogBuilder.h"
#include "platform/assets/ClipFileReader.h"
#include "platform/assets/PictureEntry.h"
#include "platform/core/Run.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Slider.h"
#include "platform/display/Sprite.h"

namespace platform {
namespace {

// Drops any qualifier: "ui.menu.Title" gives "Title", and a name without a dot comes back whole.
// The result is a view into the caller's text and must not outlive it.
std::string_view plainName(std::string_view symbol) {
    const auto dot = symbol.rfind('.');
    return dot == std::string_view::npos ? symbol : symbol.substr(dot + 1);
}

// Gives a pointer to the stored value, or null when the symbol is absent. Because the name is cut
// at its last dot before the search, keys must be stored without dots to be found. The pointer is
// good only while the map's entry exists.
template <class Map>
auto* lookup(Map& map, std::string_view symbol) {
    const auto found = map.find(plainName(symbol));
    return found == map.end() ? nullptr : &found->second;
}

// Used both for the shared pixels and for separate copies, so the two describe the same files and
// sizes.
ImageSource sourceOf(const PictureEntry& entry) {
    return {entry.file, {}, entry.pixelWidth(), entry.pixelHeight(), entry.halfFile};
}

}  // namespace

// Everything one load produced, replaced as a whole and not edited in place. It must be owned by a
// `shared_ptr`, because `makeClip` takes a weak reference to it for the clip's factory.
struct AssetLibrary::Contents : std::enable_shared_from_this<Contents> {
    struct Picture {
        PictureEntry entry;
        std::shared_ptr<BitmapData> shared;  ///< the pixels every instance shows
    };

    std::map<std::string, Picture, std::less<>> pictures;
    std::map<std::string, std::filesystem::path, std::less<>> sounds;
    ClipCatalog catalog;
    std::filesystem::path font;
    // The same registry object that the library holds, so a class registered after a load is found
    // too. It must be set before `makeClip` runs, which uses it without a null check.
    std::shared_ptr<const ClipClassRegistry> classes;

    /// A symbol as `create` gives it.
    std::shared_ptr<DisplayObject> make(std::string_view symbol) const {
        // The order of these lookups does not affect the result after a load, because `claim` lets
        // a symbol belong to one kind only. A sound's symbol passes them all and gives null.
        if (const Picture* picture = lookup(pictures, symbol)) {
            return std::make_shared<Bitmap>(picture->shared);
        }
        if (const ClipSymbol* clip = lookup(catalog.clips, symbol)) {
            return makeClip(*clip);
        }
        if (const ButtonSymbol* button = lookup(catalog.buttons, symbol)) {
            const ButtonSettings& states = button->settings;
            return std::make_shared<SimpleButton>(place(states.up), place(states.over), place(states.down),
                                                  place(states.hit));
        }
        if (const SliderSymbol* slider = lookup(catalog.sliders, symbol)) {
            return makeSlider(slider->settings);
        }
        return nullptr;
    }

    /// A symbol as a clip places it: a picture by its registration point, anything else as `make` gives it.
    std::shared_ptr<DisplayObject> place(std::string_view symbol) const {
        if (symbol.empty()) {
            return nullptr;
        }
        if (const Picture* picture = lookup(pictures, symbol)) {
            // The holder's own origin becomes the registration point. With an origin of (10, 4)
            // the bitmap sits at (-10, -4) inside it, so a clip can position the holder without
            // knowing the offset.
            auto holder = std::make_shared<Sprite>();
            auto bitmap = std::make_shared<Bitmap>(picture->shared);
            bitmap->setX(-picture->entry.originX);
            bitmap->setY(-picture->entry.originY);
            holder->addChild(bitmap);
            return holder;
        }
        return make(symbol);
    }

    std::shared_ptr<MovieClip> makeClip(const ClipSymbol& symbol) const {
        // A weak reference lets old contents be freed after another load even while their clips
        // are still alive. From then on such a clip's factory returns null for any name.
        std::weak_ptr<const Contents> self = weak_from_this();
        SymbolFactory factory = [self](std::string_view name) -> std::shared_ptr<DisplayObject> {
            const auto contents = self.lock();
            return contents ? contents->place(name) : nullptr;
        };
        // A symbol without a class of its own is tried under its definition's name and falls back
        // to a plain `MovieClip`. A class that is named explicitly must be registered, or making
        // the clip throws. The check happens here and not during loading, so classes may be
        // registered after the assets are loaded.
        const std::string& className = symbol.className.empty() ? symbol.definition->name : symbol.className;
        std::shared_ptr<MovieClip> clip;
        if (const ClipClassRegistry::Maker* maker = classes->find(className)) {
            clip = (*maker)(symbol.definition, std::move(factory));
        } else if (!symbol.className.empty()) {
            throw AssetError(symbol.place.text() + ": symbol \"" + symbol.definition->name + "\": class \"" +
                             className + "\" is not registered");
        } else {
            clip = std::make_shared<MovieClip>(symbol.definition, std::move(factory));
        }
        return clip;
    }

    std::shared_ptr<Slider> makeSlider(const SliderSettings& settings) const {
        auto slider = std::make_shared<Slider>(place(settings.track), place(settings.thumb));
        slider->setRange(settings.minimum, settings.maximum);
        slider->setLength(settings.length);
        slider->setSnapInterval(settings.snapInterval);
        // The value is set last, once the range, length and snap interval are in place.
        slider->setValue(settings.value);
        return slider;
    }

    /// Every symbol a clip, button or slider names must exist, and a nested clip's start label with it.
    void checkReferences() const;

    // Counts sounds too, so a true answer does not promise that `make` returns an object.
    bool has(std::string_view symbol) const {
        return lookup(pictures, symbol) || lookup(sounds, symbol) || lookup(catalog.clips, symbol) ||
               lookup(catalog.buttons, symbol) || lookup(catalog.sliders, symbol);
    }
};

// Starts with empty contents instead of a null pointer, so lookups before the first load simply
// find nothing.
AssetLibrary::AssetLibrary()
    : _contents(std::make_shared<Contents>()), _classes(std::make_shared<ClipClassRegistry>()) {
    _contents->classes = _classes;
}

AssetLibrary::~AssetLibrary() = default;

// The library belongs to the current run, so a reference should not be kept from one run to the
// next.
AssetLibrary& AssetLibrary::instance() {
    return Run::current().single<AssetLibrary>();
}

bool AssetLibrary::has(std::string_view symbol) const {
    return _contents->has(symbol);
}

// Sorts across all kinds, since each map is ordered only within itself. No name appears twice,
// because `claim` rejects a symbol made in two places.
std::vector<std::string> AssetLibrary::symbols() const {
    std::vector<std::string> names;
    const auto collect = [&names](const auto& map) {
        for (const auto& entry : map) {
            names.push_back(entry.first);
        }
    };
    collect(_contents->pictures);
    collect(_contents->sounds);
    collect(_contents->catalog.clips);
    collect(_contents->catalog.buttons);
    collect(_contents->catalog.sliders);
    std::sort(names.begin(), names.end());
    return names;
}

std::shared_ptr<DisplayObject> AssetLibrary::create(std::string_view symbol) const {
    return _contents->make(symbol);
}

// Makes new data on each call, unlike the bitmaps from `create`, which show the entry's one shared
// copy. An unknown symbol gives null.
std::shared_ptr<BitmapData> AssetLibrary::makeBitmapData(std::string_view symbol) const {
    const auto* picture = lookup(_contents->pictures, symbol);
    if (picture == nullptr) {
        return nullptr;
    }
    return std::make_shared<BitmapData>(sourceOf(picture->entry), picture->entry.scale);
}

// The pointer leads into the current contents, so it must not be kept across another successful
// load.
const PictureEntry* AssetLibrary::picture(std::string_view symbol) const {
    const auto* picture = lookup(_contents->pictures, symbol);
    return picture == nullptr ? nullptr : &picture->entry;
}

const ClipDefinition* AssetLibrary::clipDefinition(std::string_view symbol) const {
    const ClipSymbol* clip = lookup(_contents->catalog.clips, symbol);
    return clip == nullptr ? nullptr : clip->definition.get();
}

std::filesystem::path AssetLibrary::soundPath(std::string_view symbol) const {
    const auto* path = lookup(_contents->sounds, symbol);
    return path == nullptr ? std::filesystem::path() : *path;
}

std::filesystem::path AssetLibrary::fontPath() const {
    return _contents->font;
}

namespace {

nlohmann::json readManifest(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw AssetError(file.string() + ": the asset manifest is missing; build the target velmorra_assets");
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& error) {
        // Parse errors are rethrown as `AssetError` with the file's name, the type `loadRunAssets`
        // catches and reports.
        throw AssetError(file.string() + ": " + error.what());
    }
}

// Records who makes a symbol, across all kinds. `emplace` leaves an existing entry alone, so when
// a clip reuses a picture's name the message gives the clip's place first and then the picture's
// file.
void claim(std::map<std::string, std::string, std::less<>>& owners, const std::string& symbol,
           const std::string& where) {
    const auto [it, fresh] = owners.emplace(symbol, where);
    if (!fresh) {
        throw AssetError(where + ": symbol \"" + symbol + "\" is also made by " + it->second);
    }
}

}  // namespace

void AssetLibrary::load(const std::filesystem::path& root) {
    const nlohmann::json manifest = readManifest(root / "manifest.json");
    // Filled aside: an exception anywhere below drops this object and leaves `_contents`
    // unchanged.
    auto contents = std::make_shared<Contents>();
    contents->classes = _classes;
    std::map<std::string, std::string, std::less<>> owners;
    try {
        for (const auto& [symbol, entry] : manifest.at("pictures").items()) {
            // "half" is the one optional key of a picture. The others are read with `at`, so a
            // missing one throws and is reported with the manifest's path.
            const std::string half = entry.value("half", "");
            PictureEntry picture{(root / entry.at("file").get<std::string>()).string(),
                                 entry.at("width"),
                                 entry.at("height"),
                                 entry.at("originX"),
                                 entry.at("originY"),
                                 entry.at("scale"),
                                 half.empty() ? std::string() : (root / half).string()};
            // Must come before the entry is moved into the map below, since it reads the file
            // names and sizes from `picture`.
            auto shared = std::make_shared<BitmapData>(sourceOf(picture), picture.scale);
            claim(owners, symbol, entry.at("file").get<std::string>());
            contents->pictures.emplace(symbol, Contents::Picture{std::move(picture), std::move(shared)});
        }
        for (const auto& [symbol, file] : manifest.at("sounds").items()) {
            claim(owners, symbol, file.get<std::string>());
            contents->sounds.emplace(symbol, root / file.get<std::string>());
        }
        contents->font = root / manifest.at("font").get<std::string>();
    } catch (const nlohmann::json::exception& error) {
        throw AssetError((root / "manifest.json").string() + ": " + error.what());
    }
    // All clip files are added before `expand` runs, so the catalog is built from the complete
    // set.
    ClipFileReader reader;
    for (const auto& clip : manifest.at("clips")) {
        reader.addFile((root / clip.get<std::string>()).string(), clip.get<std::string>());
    }
    contents->catalog = buildClipCatalog(reader.expand());
    const auto claimAll = [&owners](const auto& symbols) {
        for (const auto& [symbol, entry] : symbols) {
            claim(owners, symbol, entry.place.text());
        }
    };
    claimAll(contents->catalog.clips);
    claimAll(contents->catalog.buttons);
    claimAll(contents->catalog.sliders);
    // Has to wait until every kind is in place, because a clip may name a picture, another clip or
    // a control. It must also precede the swap, so that broken references never reach `_contents`.
    contents->checkReferences();
    _contents = std::move(contents);
}

void AssetLibrary::Contents::checkReferences() const {
    const Contents& contents = *this;
    const auto need = [&contents](const std::string& symbol, const SourcePlace& place,
                                  const std::string& owner, const std::string& role) {
        // An empty name is allowed, as `place` turns it into null. A sound is refused although
        // `has` knows it, because it cannot be placed on the display.
        if (!symbol.empty() && (!contents.has(symbol) || contents.sounds.contains(plainName(symbol)))) {
            throw AssetError(place.text() + ": symbol \"" + owner + "\": " + role +
                             " names missing symbol \"" + symbol + "\"");
        }
    };
    const auto needStart = [&contents](const ChildDefinition& child, const SourcePlace& place,
                                       const std::string& owner) {
        const auto fail = [&](const std::string& what) {
            return AssetError(place.text() + ": symbol \"" + owner + "\": child \"" + child.name + "\" " +
                              what);
        };
        const auto* clip = lookup(contents.catalog.clips, child.symbol);
        if (clip == nullptr) {
            throw fail("gives a frame to \"" + child.symbol + "\", which is not a clip");
        }
        // A start frame made only of digits, such as "12", is taken as a frame number and not
        // checked against the clip's length. Anything else, such as "intro", must be one of the
        // clip's labels.
        const bool number = child.startFrame.find_first_not_of("0123456789") == std::string::npos;
        if (!number && !clip->definition->frameOfLabel(child.startFrame)) {
            throw fail("starts \"" + child.symbol + "\" at label \"" + child.startFrame +
                       "\", which it lacks");
        }
    };
    for (const auto& [name, clip] : contents.catalog.clips) {
        const auto& children = clip.definition->children;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i].kind != ChildKind::Symbol) {
                continue;
            }
            // `childPlaces` runs parallel to `children`, so the same index gives the source place
            // for the message.
            need(children[i].symbol, clip.childPlaces[i], name, "child \"" + children[i].name + "\"");
            // The empty case is filtered out here because `needStart` would read it as a number
            // and still insist that the child be a clip, which a picture is not.
            if (!children[i].startFrame.empty()) {
                needStart(children[i], clip.childPlaces[i], name);
            }
        }
    }
    for (const auto& [name, button] : contents.catalog.buttons) {
        for (const std::string* state :
             {&button.settings.up, &button.settings.over, &button.settings.down, &button.settings.hit}) {
            need(*state, button.place, name, "state");
        }
    }
    for (const auto& [name, slider] : contents.catalog.sliders) {
        need(slider.settings.track, slider.place, name, "track");
        need(slider.settings.thumb, slider.place, name, "thumb");
    }
}

}  // namespace platform
