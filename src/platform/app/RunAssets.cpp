/*
 * Connects the asset library to the sound mixer when a run starts. The library has to load first,
 * because the sound lookup and the list of sounds to open both read from it; if loading fails, the
 * mixer is left as it was.
 */
#include "platform/app/RunAssets.h"

#include <memory>
#include <optional>
#include <system_error>

#include "platform/assets/AssetError.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Run.h"
#include "platform/sound/SoundCache.h"
#include "platform/sound/SoundMixer.h"

namespace platform {

namespace {
constexpr const char* kManifest = "manifest.json";
}

std::string loadRunAssets(const std::filesystem::path& root, SoundCache::Ahead soundsAhead) {
    std::error_code error;
    // Passing `error` makes an unreadable or absent path count as false instead of throwing.
    if (!std::filesystem::is_regular_file(root / kManifest, error)) {
        return "no game assets in " + root.string();
    }
    try {
        AssetLibrary::instance().load(root);
    } catch (const AssetError& fault) {
        return fault.what();
    }
    auto sounds = std::make_shared<SoundCache>([](const std::string& symbol) -> std::optional<std::string> {
        const std::filesystem::path path = AssetLibrary::instance().soundPath(symbol);
        if (path.empty()) {
            return std::nullopt;
        }
        return path.string();
    });
    std::vector<std::string> soundSymbols;
    // `symbols()` lists pictures, clips and controls as well, so the names that have a sound path
    // are picked out here.
    for (const std::string& symbol : AssetLibrary::instance().symbols()) {
        if (!AssetLibrary::instance().soundPath(symbol).empty()) {
            soundSymbols.push_back(symbol);
        }
    }
    sounds->openAhead(soundSymbols, soundsAhead);
    Run::current().single<SoundMixer>().setLookup(sounds);
    return {};
}

std::filesystem::path findAssetFolder(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& folder : candidates) {
        std::error_code error;
        // Only the manifest's presence is checked; a broken one shows up later, in
        // `loadRunAssets`.
        if (std::filesystem::is_regular_file(folder / kManifest, error)) {
            return folder;
        }
    }
    return {};
}

}  // namespace platform
