#pragma once

#include <memory>
#include <vector>

#include "platform/particles/Emitter.h"

namespace platform {

class DisplayObjectContainer;

/// Where a new particle's display object goes among the container's children.
enum class ParticleAddMode {
    RandomDepth = 0,  ///< at an index drawn evenly from the current children, so never surely on top
    OnTop = 1,
};

/// Keeps one display object per particle in a container: it puts a particle's object in when the
/// particle is made, takes it out when the particle dies, and after every step of an emitter poses each
/// live particle's object from its position, rotation, scale and alpha. An object that already has a
/// parent when its particle is made is left where it is.
///
/// Make it with `std::make_shared`: it listens to its emitters as their listeners' owner. It holds its
/// emitters until they are removed; removing one leaves its particles' objects where they are.
class ParticleObjectRenderer : public std::enable_shared_from_this<ParticleObjectRenderer> {
  public:
    explicit ParticleObjectRenderer(std::shared_ptr<DisplayObjectContainer> container = nullptr,
                                    ParticleAddMode mode = ParticleAddMode::RandomDepth);
    virtual ~ParticleObjectRenderer();
    ParticleObjectRenderer(const ParticleObjectRenderer&) = delete;
    ParticleObjectRenderer& operator=(const ParticleObjectRenderer&) = delete;

    const std::shared_ptr<DisplayObjectContainer>& container() const { return _container; }
    ParticleAddMode addMode() const { return _mode; }

    /// Adding an emitter twice keeps it once.
    void addEmitter(const std::shared_ptr<Emitter>& emitter);
    void removeEmitter(const Emitter& emitter);
    const std::vector<std::shared_ptr<Emitter>>& emitters() const { return _emitters; }

  private:
    void particleCreated(Emitter& emitter, Particle& particle);
    void particleDead(Emitter& emitter, Particle& particle);
    void emitterStepped(Emitter& emitter);

    std::shared_ptr<DisplayObjectContainer> _container;
    ParticleAddMode _mode;
    std::vector<std::shared_ptr<Emitter>> _emitters;
};

}  // namespace platform
