#pragma once

#include "platform/particles/Initializer.h"
#include "platform/particles/Particle.h"
#include "platform/particles/UniformRandom.h"

namespace platform {

/// Gives each new particle a random life in steps, which is also its initial life.
class LifeInitializer : public Initializer {
  public:
    explicit LifeInitializer(UniformRandom life) : _life(life) {}

    void initialize(Emitter&, Particle& particle) override {
        particle.life = _life.value();
        particle.initialLife = particle.life;
    }

  private:
    UniformRandom _life;
};

}  // namespace platform
