#include "upg_ach_game/screens/DigitCounter.h"

#include <iterator>
#include <string>
#include <string_view>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

namespace velmorra {

namespace {
constexpr std::int64_t kBase = 10;
/// The digit clips' names, units first, for the places counters usually have.
constexpr std::string_view kPlaceNames[] = {"ms0", "ms1", "ms2", "ms3", "ms4",
                                            "ms5", "ms6", "ms7", "ms8", "ms9"};
constexpr int kNamedPlaces = static_cast<int>(std::size(kPlaceNames));

/// The name of the digit clip of `place`; names beyond the usual ones are made in `spare`.
std::string_view placeName(int place, std::string& spare) {
    if (place < kNamedPlaces) {
        return kPlaceNames[place];
    }
    spare = "ms" + std::to_string(place);
    return spare;
}
}  // namespace

void DigitCounter::show(platform::DisplayObjectContainer& counter, std::int64_t value, int places) {
    std::int64_t rest = value < 0 ? -value : value;
    std::string spare;
    for (int place = 0; place < places; ++place) {
        if (auto digit = counter.child<platform::MovieClip>(placeName(place, spare))) {
            digit->gotoAndStop(1 + static_cast<int>(rest % kBase));
        }
        rest /= kBase;
    }
}

void DigitCounter::show(platform::DisplayObjectContainer& counter, std::int64_t value, Shown& shown,
                        int places) {
    if (shown.counter == &counter && shown.stamp == counter.childrenStamp() && shown.value == value &&
        shown.places == places) {
        return;
    }
    show(counter, value, places);
    shown = {&counter, counter.childrenStamp(), value, places};
}

}  // namespace velmorra
