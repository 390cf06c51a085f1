#pragma once

#include "platform/particles/Action.h"
#include "platform/particles/Particle.h"

namespace platform {

/// Slows each particle by a fixed share of its velocity per step (0.1 keeps nine tenths).
class DampingAction : public Action {
  public:
    explicit DampingAction(double fractionPerStep) : _keep(1.0 - fractionPerStep) {}

    void update(Emitter&, Particle& particle) override {
        particle.velX *= _keep;
        particle.velY *= _keep;
    }

  private:
    double _keep;
};

}  // namespace platform
