/*
 * Finds compiled-in files by exact name with a linear scan and returns a view of their bytes
 * without copying; a missing file and a zero-length one give equally empty views.
 */
#include "platform/assets/EmbeddedFiles.h"

#include <algorithm>

namespace platform {

std::string_view embeddedFile(std::string_view name) {
    return findEmbedded(embeddedTables(), name);
}

std::string_view findEmbedded(std::span<const EmbeddedBytes> files, std::string_view name) {
    const auto found = std::find_if(files.begin(), files.end(),
                                    [name](const EmbeddedBytes& file) { return file.name == name; });
    return found == files.end() ? std::string_view() : found->bytes;
}

}  // namespace platform
