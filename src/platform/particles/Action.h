#pragma once

namespace platform {

class Emitter;
struct Particle;

/// Changes a live particle once per emitter step; an emitter runs its actions in the order they were
/// added, all of them on one particle before the next.
class Action {
  public:
    virtual ~Action() = default;
    virtual void update(Emitter& emitter, Particle& particle) = 0;
};

}  // namespace platform
