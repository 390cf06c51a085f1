#include "upg_ach_game/screens/DigitCounter.h"

#include <iterator>
#include <string>
#include <string_view>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

namespace velmorra {

namespace {
constexpr std::uint64_t kBase = 10;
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
/// The size of a value, also of the least 64-bit one, whose negation does not fit.
std::uint64_t magnitude(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

void setDigit(platform::DisplayObjectContainer& counter, int place, std::uint64_t digit, std::string& spare) {
    if (auto clip = counter.child<platform::MovieClip>(placeName(place, spare))) {
        clip->gotoAndStop(1 + static_cast<int>(digit));
    }
}
}  // namespace

void DigitCounter::show(platform::DisplayObjectContainer& counter, std::int64_t value, int places) {
    std::uint64_t rest = magnitude(value);
    std::string spare;
    for (int place = 0; place < places; ++place) {
        setDigit(counter, place, rest % kBase, spare);
        rest /= kBase;
    }
}

void DigitCounter::show(platform::DisplayObjectContainer& counter, std::int64_t value, Shown& shown,
                        int places) {
    if (shown.counter != &counter || shown.stamp != counter.childrenStamp() || shown.places != places) {
        show(counter, value, places);
        shown = {&counter, counter.childrenStamp(), value, places};
        return;
    }
    // The same digit clips still show the remembered value: only the places that differ are turned.
    std::uint64_t rest = magnitude(value);
    std::uint64_t before = magnitude(shown.value);
    std::string spare;
    for (int place = 0; place < places && rest != before; ++place) {
        if (rest % kBase != before % kBase) {
            setDigit(counter, place, rest % kBase, spare);
        }
        rest /= kBase;
        before /= kBase;
    }
    shown.value = value;
}

}  // namespace velmorra
