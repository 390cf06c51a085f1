#include "platform/particles/SteadyClock.h"

#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace platform {

namespace {
/// More than any emitter could draw in a step; keeps a silly rate from overflowing the count.
constexpr double kMostPerStep = 1.0e6;
}  // namespace

int SteadyClock::particlesThisStep() {
    if (!std::isfinite(_rate) || _rate <= 0.0) {
        return 0;
    }
    const double whole = std::floor(std::fmin(_rate, kMostPerStep));
    const double fraction = _rate - whole;
    // Rates without a fractional part draw nothing, so they leave the shared sequence alone.
    const bool oneMore = fraction > 0.0 && Random::shared().next() < fraction;
    return toInt32(whole) + (oneMore ? 1 : 0);
}

}  // namespace platform
