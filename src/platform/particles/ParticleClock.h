#pragma once

namespace platform {

/// Decides how many particles an emitter makes in one step.
class ParticleClock {
  public:
    virtual ~ParticleClock() = default;
    /// The number of new particles for this step, 0 or more.
    virtual int particlesThisStep() = 0;
};

}  // namespace platform
