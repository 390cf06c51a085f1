#pragma once

#include <memory>
#include <vector>

#include "platform/particles/Emitter.h"
#include "platform/particles/EmitterRenderer.h"
#include "platform/particles/WaitingObjects.h"

namespace platform {

class DisplayObjectContainer;

/// Where a new particle's display object goes among the container's children.
enum class ParticleAddMode {
    RandomDepth = 0,  ///< at an index drawn evenly from the current children, so never surely on top
    OnTop = 1,
};

/// Keeps one display object per particle in a container: it puts a particle's object in at the end of
/// the step that made the particle, takes it out when the particle dies, and after every step of an
/// emitter poses each live particle's object from its position, rotation, scale and alpha. An object
/// that already has a parent when its particle is made is left where it is.
///
/// A new object's depth is drawn when its particle is made, among the children then in and the objects
/// made before it in the same step, and it goes in there at the end of the step: the children come out
/// in the same order as if each had gone in at once, while one whose particle dies in the step it was
/// made in never goes in at all.
///
/// Make it with `std::make_shared`: its emitters hold it weakly. It holds its emitters until they are
/// removed; removing one leaves its particles' objects where they are.
class ParticleObjectRenderer : public EmitterRenderer,
                               public std::enable_shared_from_this<ParticleObjectRenderer> {
  public:
    explicit ParticleObjectRenderer(std::shared_ptr<DisplayObjectContainer> container = nullptr,
                                    ParticleAddMode mode = ParticleAddMode::RandomDepth);
    ~ParticleObjectRenderer() override;
    ParticleObjectRenderer(const ParticleObjectRenderer&) = delete;
    ParticleObjectRenderer& operator=(const ParticleObjectRenderer&) = delete;

    const std::shared_ptr<DisplayObjectContainer>& container() const { return _container; }
    ParticleAddMode addMode() const { return _mode; }

    /// Adding an emitter twice keeps it once.
    void addEmitter(const std::shared_ptr<Emitter>& emitter);
    void removeEmitter(const Emitter& emitter);
    const std::vector<std::shared_ptr<Emitter>>& emitters() const { return _emitters; }

  private:
    void particleCreated(Emitter& emitter, Particle& particle) override;
    void particleDead(Emitter& emitter, Particle& particle) override;
    void emitterStepped(Emitter& emitter) override;
    /// The depth of a new object among `count` others.
    std::size_t depthAmong(std::size_t count) const;
    void putWaitingIn();

    std::shared_ptr<DisplayObjectContainer> _container;
    ParticleAddMode _mode;
    std::vector<std::shared_ptr<Emitter>> _emitters;
    /// The new objects of the step under way, and its emitter's address (null when none wait).
    WaitingObjects _waiting;
    const Emitter* _waitingFor = nullptr;
};

}  // namespace platform
