/*
 * Reads the list of build inputs and joins them into one JSON manifest. readInputs() sorts the
 * lines by kind; writeManifest() then opens the picture fragments, keys them and the sounds by
 * symbol, and copies the clip and font paths through unread. Pictures and sounds share one set of
 * names, so a sound cannot reuse a picture's symbol.
 */
#include "Manifest.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "BakeError.h"
#include "SvgPicture.h"

namespace bake {
namespace {

nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw BakeError(path + ": cannot be read");
    }
    return nlohmann::json::parse(in);
}

/// Remembers which file gave each symbol, so that a second one can name both.
class SymbolNames {
  public:
    void claim(const std::string& symbol, const std::string& file) {
        // emplace() leaves an existing entry alone and returns it, so the message can name the
        // first owner.
        const auto [it, fresh] = _files.emplace(symbol, file);
        if (!fresh) {
            throw BakeError(file + ": symbol \"" + symbol + "\" is also made by " + it->second);
        }
    }

  private:
    std::map<std::string, std::string> _files;
};

}  // namespace

ManifestInputs readInputs(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw BakeError(path + ": cannot be read");
    }
    ManifestInputs inputs;
    std::string kind;
    std::string file;
    // The kind is one word and the path is the rest of the line, so a path may contain spaces:
    // "clip  a b.json" gives "clip" and "a b.json". Blank lines are skipped as whitespace.
    while (in >> kind && std::getline(in >> std::ws, file)) {
        if (kind == "fragment") {
            inputs.fragments.push_back(file);
        } else if (kind == "clip") {
            inputs.clips.push_back(file);
        } else if (kind == "sound") {
            inputs.sounds.push_back(file);
        } else if (kind == "font") {
            // A single value, so a later font line replaces an earlier one.
            inputs.font = file;
        } else {
            throw BakeError(path + ": unknown input kind \"" + kind + "\"");
        }
    }
    return inputs;
}

void writeManifest(const ManifestInputs& inputs, const std::string& path) {
    SymbolNames names;
    nlohmann::json pictures = nlohmann::json::object();
    for (const std::string& fragmentPath : inputs.fragments) {
        nlohmann::json fragment = readJson(fragmentPath);
        const std::string symbol = fragment.at("symbol");
        names.claim(symbol, fragment.at("source"));
        // The symbol becomes the key and the source serves only the duplicate message, so neither
        // is repeated in the entry. Both must be read before this point.
        fragment.erase("symbol");
        fragment.erase("source");
        pictures[symbol] = std::move(fragment);
    }
    nlohmann::json sounds = nlohmann::json::object();
    for (const std::string& sound : inputs.sounds) {
        const std::string symbol = symbolOfPath(sound);
        names.claim(symbol, sound);
        sounds[symbol] = sound;
    }
    const nlohmann::json manifest = {
        {"pictures", pictures},
        {"clips", inputs.clips},
        {"sounds", sounds},
        {"font", inputs.font},
    };
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << manifest.dump(1) << '\n';
    // One check covers opening and writing, since output to a stream that failed to open fails as
    // well.
    if (!out) {
        throw BakeError(path + ": cannot be written");
    }
}

}  // namespace bake
