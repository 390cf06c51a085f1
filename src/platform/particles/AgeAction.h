#pragma once

#include "platform/particles/Action.h"
#include "platform/particles/Particle.h"

namespace platform {

/// Takes one step off each particle's life, never below 0.
class AgeAction : public Action {
  public:
    void update(Emitter&, Particle& particle) override {
        particle.life -= 1.0;
        if (particle.life < 0.0) {
            particle.life = 0.0;
        }
    }
};

}  // namespace platform
