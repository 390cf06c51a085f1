#pragma once

namespace platform {

class Emitter;
struct Particle;

/// Draws the particles of the emitters it is given to. A renderer hears of every particle, so an emitter
/// calls it directly rather than through its listeners (see Emitter). It may add or remove renderers of
/// the emitter while it is told, but not step it.
class EmitterRenderer {
  public:
    virtual ~EmitterRenderer() = default;

    /// A new particle, set up by every initializer and not yet changed by any action.
    virtual void particleCreated(Emitter& emitter, Particle& particle) = 0;
    /// A particle that died in this step, already out of the emitter's list.
    virtual void particleDead(Emitter& emitter, Particle& particle) = 0;
    /// The step is over: the emitter's list holds its live particles as they now are.
    virtual void emitterStepped(Emitter& emitter) = 0;
};

}  // namespace platform
