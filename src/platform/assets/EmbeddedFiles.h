#pragma once

#include <span>
#include <string_view>

namespace platform {

/// One data file compiled into the program: its file name and its bytes, which live as long as the
/// program.
struct EmbeddedBytes {
    std::string_view name;
    std::string_view bytes;
};

/// The bytes of a data table of the game by its file name ("parts.xml"); empty when there is none.
std::string_view embeddedFile(std::string_view name);

/// Every data table compiled into the program, in file-name order. Written by the build.
std::span<const EmbeddedBytes> embeddedTables();

/// The bytes of the named file in a set; empty when it is not there.
std::string_view findEmbedded(std::span<const EmbeddedBytes> files, std::string_view name);

}  // namespace platform
