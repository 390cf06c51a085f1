#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace velmorra {

/// A new, empty folder under the system's temporary folder that no other test process can share:
/// tests run side by side, and under the address sanitizer two processes may well place a fixture at
/// the same address, so neither addresses nor process-local counters make a safe name.
inline std::filesystem::path uniqueTestFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder for " + prefix);
    }
    return pattern;
}

}  // namespace velmorra
