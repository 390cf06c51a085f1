#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Listeners.h"
#include "platform/particles/Action.h"
#include "platform/particles/EmitterRenderer.h"
#include "platform/particles/Initializer.h"
#include "platform/particles/Particle.h"
#include "platform/particles/ParticleClock.h"

namespace platform {

/// Makes, changes and drops particles, one step at a time; its owner calls `step` once per frame.
///
/// A step: while active, the clock's count of new particles is made, set up by every initializer in
/// turn and announced on `particleCreated`; then every action runs on every particle; the particles
/// that are dead after that are dropped and announced on `particleDead`; last `stepped` says the step
/// is over. An inactive emitter makes nothing new, but its live particles still age and die.
///
/// Each announcement goes first to the renderers, called directly, then to the listeners. Both are
/// bound to their owners (see Listeners.h) and may not step the emitter from a handler.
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
    /// Inactive with no live particles: a step would change nothing, only be announced.
    bool idle() const { return !_active && _particles.empty(); }

    const std::shared_ptr<ParticleClock>& clock() const { return _clock; }
    void setClock(std::shared_ptr<ParticleClock> clock) { _clock = std::move(clock); }
    void addInitializer(std::shared_ptr<Initializer> initializer);
    void addAction(std::shared_ptr<Action> action);

    /// Held weakly: a renderer that dies is no longer told. Adding one twice keeps it once.
    void addRenderer(const std::shared_ptr<EmitterRenderer>& renderer);
    void removeRenderer(const EmitterRenderer& renderer);

    /// The live particles, oldest first.
    const std::vector<Particle>& particles() const { return _particles; }

    void step();

    /// A picture that a dead particle left and nobody else holds, for a new particle to wear, or null.
    /// Every renderer sets a particle's pose from the particle itself, so an old picture serves as well
    /// as a new one, without being made and thrown away.
    std::shared_ptr<DisplayObject> takeSpareImage();

    Listeners<Emitter&, Particle&> particleCreated;
    Listeners<Emitter&, Particle&> particleDead;
    Listeners<Emitter&> stepped;

  private:
    /// Enough for the thickest smoke of one emitter.
    static constexpr std::size_t kMostSpareImages = 128;

    void createParticles(int count);
    void dropDead();
    void keepSpare(std::shared_ptr<DisplayObject> image);
    void announceCreated(Particle& particle);
    void announceDead(Particle& particle);
    void announceStepped();
    /// Calls `tell(renderer)` on every live renderer.
    template <class Tell>
    void tellRenderers(Tell tell);

    std::string _name;
    bool _active = true;
    std::shared_ptr<ParticleClock> _clock;
    std::vector<std::shared_ptr<Initializer>> _initializers;
    std::vector<std::shared_ptr<Action>> _actions;
    /// A removed renderer leaves an empty place until the next step, so that the walk telling them
    /// loses none.
    std::vector<std::weak_ptr<EmitterRenderer>> _renderers;
    std::vector<Particle> _particles;
    /// The particles that died this step, kept between steps for the room.
    std::vector<Particle> _dying;
    std::vector<std::shared_ptr<DisplayObject>> _spareImages;
};

}  // namespace platform
