#pragma once

#include "platform/particles/Initializer.h"
#include "platform/particles/Particle.h"
#include "platform/particles/UniformRandom.h"

namespace platform {

/// Gives each new particle a random scale, which is also its initial scale.
class ScaleInitializer : public Initializer {
  public:
    explicit ScaleInitializer(UniformRandom scale) : _scale(scale) {}

    void initialize(Emitter&, Particle& particle) override {
        particle.scale = _scale.value();
        particle.initialScale = particle.scale;
    }

  private:
    UniformRandom _scale;
};

}  // namespace platform
