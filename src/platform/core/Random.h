#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// The one seeded random source of a run: the same seed and the same input give the same flight.
/// Everything random in the game draws from `Random::shared()`; tests and tools seed it.
class Random {
  public:
    explicit Random(std::uint64_t seed = kDefaultSeed) : _engine(seed) {}

    static Random& shared();
    void seed(std::uint64_t value) { _engine.seed(value); }

    /// A real in [0, 1).
    double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(_engine); }
    /// A real in [low, high).
    double range(double low, double high) { return low + (high - low) * next(); }
    /// An integer in [low, high], both ends included.
    int integer(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_engine); }

    static constexpr std::uint64_t kDefaultSeed = 20261229;

  private:
    std::mt19937_64 _engine;
};

}  // namespace platform
