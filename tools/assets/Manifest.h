#pragma once

#include <string>
#include <vector>

namespace bake {

/// The files one manifest lists, read from a text file of `kind path` lines: `fragment` (a picture's
/// fragment file), `clip`, `sound` and `font` (paths relative to the asset root).
struct ManifestInputs {
    std::vector<std::string> fragments;
    std::vector<std::string> clips;
    std::vector<std::string> sounds;
    std::string font;
};

ManifestInputs readInputs(const std::string& path);

/// Writes the manifest; two symbols of one name fail, naming both files.
void writeManifest(const ManifestInputs& inputs, const std::string& path);

}  // namespace bake
