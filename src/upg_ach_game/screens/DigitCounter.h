#pragma once

#include <cstdint>

namespace platform {
class DisplayObjectContainer;
}

namespace velmorra {

/// A row of digit clips named "ms0" (units), "ms1" (tens) and up, each showing digit d on frame d + 1.
/// Every counter of the game counts on it: the balance, the shop's prices, the in-flight readouts and
/// the result panel.
struct DigitCounter {
    /// Seven places, units to millions: the usual counter.
    static constexpr int PLACES = 7;

    /// Shows the lowest `places` digits of `value` (a negative value counts as its magnitude); a missing
    /// digit clip is skipped.
    static void show(platform::DisplayObjectContainer& counter, std::int64_t value, int places = PLACES);

    /// What a counter set every frame was last set to, so that while the counter still holds the same
    /// digit clips, showing the same value again costs nothing and a new one turns only the digits
    /// that differ.
    struct Shown {
        const platform::DisplayObjectContainer* counter = nullptr;
        std::uint64_t stamp = 0;
        std::int64_t value = 0;
        int places = 0;
    };
    static void show(platform::DisplayObjectContainer& counter, std::int64_t value, Shown& shown,
                     int places = PLACES);
};

}  // namespace velmorra
