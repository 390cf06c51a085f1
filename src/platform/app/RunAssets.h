#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// Loads the run's asset library from the folder the build laid out, and gives the mixer its sounds from
/// it. Returns "" or, in one line, why the assets cannot be used.
std::string loadRunAssets(const std::filesystem::path& root);

/// The first of `candidates` that holds a laid-out asset tree (a manifest), or an empty path.
std::filesystem::path findAssetFolder(const std::vector<std::filesystem::path>& candidates);

}  // namespace platform
