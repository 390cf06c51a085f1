#pragma once

#include <cstdint>

namespace platform {
class DisplayObjectContainer;
}

namespace velmorra {

/// A row of digit clips named "ms0" (units) to "ms6" (millions), each showing digit d on frame d + 1.
/// The money readouts, the in-flight score and the result panel all count on one.
struct DigitCounter {
    static constexpr int PLACES = 7;

    /// Shows the lowest seven digits of `value` (negative values count as their magnitude); a missing
    /// digit clip is skipped.
    static void show(platform::DisplayObjectContainer& counter, std::int64_t value);
};

}  // namespace velmorra
