#pragma once

namespace platform {

class Emitter;
struct Particle;

/// Sets up a new particle before it joins its emitter; an emitter runs its initializers in the order
/// they were added.
class Initializer {
  public:
    virtual ~Initializer() = default;
    virtual void initialize(Emitter& emitter, Particle& particle) = 0;
};

}  // namespace platform
