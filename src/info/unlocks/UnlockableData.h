#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace velmorra {

/// What an unlock key opens: a part, a hidden upgrade, a challenge or a group of parts. Kept with its
/// key for whoever wants to announce the opening; the object is held weakly, the text as it is.
struct UnlockableData {
    static constexpr std::int32_t PART = 0;
    static constexpr std::int32_t UPGR = 1;
    static constexpr std::int32_t MISSION = 2;
    static constexpr std::int32_t GROUP = 3;

    std::int32_t type = PART;
    std::weak_ptr<const void> object;
    std::string text;
};

}  // namespace velmorra
