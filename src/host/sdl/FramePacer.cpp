#include "host/sdl/FramePacer.h"

#include <cmath>

namespace host {

namespace {
constexpr double kNanosPerSecond = 1e9;
/// A refresh within this share of a multiple of 30 Hz counts as that multiple (59.94 Hz is 60).
constexpr double kRefreshTolerance = 0.01;
/// A present that takes longer than this waited for the refresh.
constexpr FramePacer::Duration kPresentWaited = std::chrono::milliseconds(1);

FramePacer::Duration seconds(double s) {
    return FramePacer::Duration(static_cast<FramePacer::Duration::rep>(std::llround(s * kNanosPerSecond)));
}
}  // namespace

FramePacer::FramePacer(double refreshHz) {
    const double multiple = refreshHz > 0.0 ? std::round(refreshHz / kFramesPerSecond) : 0.0;
    const bool aligned =
        multiple >= 1.0 && std::abs(refreshHz - multiple * kFramesPerSecond) <= refreshHz * kRefreshTolerance;
    if (aligned) {
        _refreshesPerFrame = static_cast<int>(multiple);
        _refresh = seconds(1.0 / refreshHz);
        _interval = seconds(multiple / refreshHz);
    } else {
        _interval = seconds(1.0 / kFramesPerSecond);
    }
}

FramePacer::Duration FramePacer::waitBefore(Duration now) const {
    if (!_started || now >= _next) {
        return Duration::zero();
    }
    return _next - now;
}

void FramePacer::frameStarted(Duration now) {
    if (!_started || now - _next > _interval) {
        _next = now + _interval;
        _started = true;
        return;
    }
    _next += _interval;
}

void FramePacer::presented(Duration began, Duration ended) {
    if (_refreshesPerFrame == 0 || ended - began < kPresentWaited) {
        return;
    }
    _next = ended + _interval - _refresh / 2;
}

}  // namespace host
