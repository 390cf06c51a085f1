#include "platform/particles/ParticleObjectRenderer.h"

#include "platform/core/Random.h"
#include "platform/core/Ranges.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform {

ParticleObjectRenderer::ParticleObjectRenderer(std::shared_ptr<DisplayObjectContainer> container,
                                               ParticleAddMode mode)
    : _container(std::move(container)), _mode(mode) {}

// Its handlers lapse with it, so the emitters need not be told.
ParticleObjectRenderer::~ParticleObjectRenderer() = default;

void ParticleObjectRenderer::addEmitter(const std::shared_ptr<Emitter>& emitter) {
    if (!emitter || contains(_emitters, emitter)) {
        return;
    }
    _emitters.push_back(emitter);
    const std::shared_ptr<ParticleObjectRenderer> self = shared_from_this();
    emitter->particleCreated.add(self, &ParticleObjectRenderer::particleCreated);
    emitter->particleDead.add(self, &ParticleObjectRenderer::particleDead);
    emitter->stepped.add(self, &ParticleObjectRenderer::emitterStepped);
}

void ParticleObjectRenderer::removeEmitter(const Emitter& emitter) {
    const auto found = findIf(_emitters, [&emitter](const auto& e) { return e.get() == &emitter; });
    if (found == _emitters.end()) {
        return;
    }
    (*found)->particleCreated.remove(this, &ParticleObjectRenderer::particleCreated);
    (*found)->particleDead.remove(this, &ParticleObjectRenderer::particleDead);
    (*found)->stepped.remove(this, &ParticleObjectRenderer::emitterStepped);
    _emitters.erase(found);
}

void ParticleObjectRenderer::particleCreated(Emitter&, Particle& particle) {
    if (!_container || !particle.image || particle.image->parent() != nullptr) {
        return;
    }
    const std::size_t count = _container->numChildren();
    std::size_t index = count;
    if (_mode == ParticleAddMode::RandomDepth) {
        index = count == 0
                    ? 0
                    : static_cast<std::size_t>(Random::shared().integer(0, static_cast<int>(count) - 1));
    }
    _container->addChildAt(particle.image, index);
}

void ParticleObjectRenderer::particleDead(Emitter&, Particle& particle) {
    if (_container && particle.image && particle.image->parent() == _container.get()) {
        _container->removeChild(*particle.image);
    }
}

void ParticleObjectRenderer::emitterStepped(Emitter& emitter) {
    for (const Particle& particle : emitter.particles()) {
        if (DisplayObject* image = particle.image.get()) {
            image->setPosition(particle.x, particle.y);
            image->setRotation(particle.rotation);
            image->setScale(particle.scale);
            image->setAlpha(particle.alpha);
        }
    }
}

}  // namespace platform
