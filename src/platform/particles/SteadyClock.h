#pragma once

#include "platform/particles/ParticleClock.h"

namespace platform {

/// A constant rate of new particles per step. A fractional rate is met on average: the whole part
/// every step, and one more with a probability equal to the fractional part.
class SteadyClock : public ParticleClock {
  public:
    /// `rate` in particles per step; negative or non-finite rates make none.
    explicit SteadyClock(double rate = 0.0) : _rate(rate) {}

    double rate() const { return _rate; }
    void setRate(double rate) { _rate = rate; }

    int particlesThisStep() override;

  private:
    double _rate;
};

}  // namespace platform
