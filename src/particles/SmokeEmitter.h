#pragma once

#include <memory>

#include "support/particle/PointParticleEmitter.h"

namespace velmorra {

/// The smoke an engine leaves behind its flame: puffs of the "SmokeImg" picture that start at the
/// emission point, drift downward the screen whatever the rocket's heading, slow down, and grow in
/// and shrink out over their short lives. Units are emitter steps (one per displayed frame).
class SmokeEmitter : public PointParticleEmitter {
  public:
    /// Half-width of the life range around the given life, steps.
    static constexpr double LIFE_VAR = 5;
    static constexpr double SCALE_AVG = 1;
    static constexpr double SCALE_VAR = 0.4;
    /// Steps of age over which a puff grows from nothing to its initial scale.
    static constexpr double GROWING_TIME = 5;
    /// Remaining life, steps, over which a puff shrinks to nothing.
    static constexpr double SHRINKING_TIME = 10;
    /// Share of velocity lost per step.
    static constexpr double DAMPING = 0.1;

    /// `life` is the mean life of a puff, steps. The picture's data is made once here and shared by
    /// every puff of this emitter.
    explicit SmokeEmitter(std::shared_ptr<platform::ParticleClock> clock = nullptr, double life = 20);
};

}  // namespace velmorra
