#pragma once

#include "platform/particles/Action.h"
#include "platform/particles/Particle.h"

namespace platform {

/// Grows a particle linearly from nothing to its initial scale over its first steps of age, and
/// shrinks it linearly to nothing over its last steps of life; in between it keeps its initial scale.
/// Age is initial life minus life, read before the step's ageing when this action runs first.
class ScaleCurveAction : public Action {
  public:
    /// Both in steps.
    ScaleCurveAction(double growingTime, double shrinkingTime)
        : _growingTime(growingTime), _shrinkingTime(shrinkingTime) {}

    void update(Emitter&, Particle& particle) override {
        const double age = particle.initialLife - particle.life;
        if (age < _growingTime) {
            particle.scale = particle.initialScale * age / _growingTime;
        } else if (particle.life < _shrinkingTime) {
            particle.scale = particle.initialScale * particle.life / _shrinkingTime;
        } else {
            particle.scale = particle.initialScale;
        }
    }

  private:
    double _growingTime;
    double _shrinkingTime;
};

}  // namespace platform
