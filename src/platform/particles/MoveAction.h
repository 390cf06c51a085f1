#pragma once

#include "platform/particles/Action.h"
#include "platform/particles/Particle.h"

namespace platform {

/// Moves each particle by its velocity, one step's worth.
class MoveAction : public Action {
  public:
    void update(Emitter&, Particle& particle) override {
        particle.x += particle.velX;
        particle.y += particle.velY;
    }
};

}  // namespace platform
