#pragma once

#include "platform/core/Random.h"

namespace platform {

/// A real drawn evenly from [center - variation, center + variation), from the run's random source.
class UniformRandom {
  public:
    explicit UniformRandom(double center = 0.0, double variation = 0.0)
        : _center(center), _variation(variation) {}

    double center() const { return _center; }
    double variation() const { return _variation; }
    double value() const { return Random::shared().range(_center - _variation, _center + _variation); }

  private:
    double _center;
    double _variation;
};

}  // namespace platform
