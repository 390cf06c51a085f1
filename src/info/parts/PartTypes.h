#pragma once

#include <array>
#include <string>

namespace velmorra {

/// The six kinds of rocket part. The first five take one slot each; misc parts fill the head's free
/// slots. The same names count the purchases of each kind in the statistics.
struct PartTypes {
    static constexpr const char* HEAD = "head";
    static constexpr const char* BODY = "body";
    static constexpr const char* ENGINES = "engines";
    static constexpr const char* FINS = "fins";
    static constexpr const char* BOOSTERS = "boosters";
    static constexpr const char* MISC = "misc";

    /// The single-slot types in the order a load installs them.
    static constexpr std::array<const char*, 5> kSingleSlot = {HEAD, BODY, FINS, ENGINES, BOOSTERS};

    /// The type's place in `kSingleSlot`, or -1 for misc and unknown types.
    static int singleSlotIndex(const std::string& type);
};

}  // namespace velmorra
