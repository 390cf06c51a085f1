#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sound/SoundCache.h"

namespace platform {

/// Loads the run's asset library from the folder the build laid out, and gives the mixer its sounds from
/// it, every one opened ahead of its first pass as the host can: on a thread, or here and now. Returns ""
/// or, in one line, why the assets cannot be used.
std::string loadRunAssets(const std::filesystem::path& root, SoundCache::Ahead soundsAhead);

/// The first of `candidates` that holds a laid-out asset tree (a manifest), or an empty path.
std::filesystem::path findAssetFolder(const std::vector<std::filesystem::path>& candidates);

}  // namespace platform
