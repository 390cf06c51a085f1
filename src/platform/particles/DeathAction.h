#pragma once

#include "platform/particles/Action.h"
#include "platform/particles/Particle.h"

namespace platform {

/// Marks a particle with no life left as dead; its emitter drops it at the end of the step.
class DeathAction : public Action {
  public:
    void update(Emitter&, Particle& particle) override {
        if (particle.life <= 0.0) {
            particle.dead = true;
        }
    }
};

}  // namespace platform
