#include "upg_ach_game/screens/DigitCounter.h"

#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

namespace velmorra {

namespace {
constexpr std::int64_t kBase = 10;
}

void DigitCounter::show(platform::DisplayObjectContainer& counter, std::int64_t value, int places) {
    std::int64_t rest = value < 0 ? -value : value;
    for (int place = 0; place < places; ++place) {
        if (auto digit = counter.child<platform::MovieClip>("ms" + std::to_string(place))) {
            digit->gotoAndStop(1 + static_cast<int>(rest % kBase));
        }
        rest /= kBase;
    }
}

}  // namespace velmorra
