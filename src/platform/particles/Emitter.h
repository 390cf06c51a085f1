#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Listeners.h"
#include "platform/particles/Action.h"
#include "platform/particles/Initializer.h"
#include "platform/particles/Particle.h"
#include "platform/particles/ParticleClock.h"

namespace platform {

/// Makes, changes and drops particles, one step at a time; its owner calls `step` once per frame.
///
/// A step: while active, the clock's count of new particles is made, set up by every initializer in
/// turn and announced on `particleCreated`; then every action runs on every particle; the particles
/// that are dead after that are dropped and announced on `particleDead`; last `stepped` tells the
/// renderers to draw. An inactive emitter makes nothing new, but its live particles still age and die.
///
/// Listeners are bound to their owners (see Listeners.h); they may not step the emitter from a handler.
class Emitter {
  public:
    /// Without a clock the emitter makes no particles.
    explicit Emitter(std::shared_ptr<ParticleClock> clock = nullptr);
    virtual ~Emitter();
    Emitter(const Emitter&) = delete;
    Emitter& operator=(const Emitter&) = delete;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    bool active() const { return _active; }
    void setActive(bool active) { _active = active; }

    const std::shared_ptr<ParticleClock>& clock() const { return _clock; }
    void setClock(std::shared_ptr<ParticleClock> clock) { _clock = std::move(clock); }
    void addInitializer(std::shared_ptr<Initializer> initializer);
    void addAction(std::shared_ptr<Action> action);

    /// The live particles, oldest first.
    const std::vector<Particle>& particles() const { return _particles; }

    void step();

    Listeners<Emitter&, Particle&> particleCreated;
    Listeners<Emitter&, Particle&> particleDead;
    Listeners<Emitter&> stepped;

  private:
    void createParticles(int count);
    void dropDead();

    std::string _name;
    bool _active = true;
    std::shared_ptr<ParticleClock> _clock;
    std::vector<std::shared_ptr<Initializer>> _initializers;
    std::vector<std::shared_ptr<Action>> _actions;
    std::vector<Particle> _particles;
};

}  // namespace platform
