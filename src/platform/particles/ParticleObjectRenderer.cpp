/*
 * Keeps the display objects of particles in step with their emitters. A created particle's image
 * is queued with a drawn depth, a dead one's is taken from the queue or the container, and the end
 * of the step empties the queue into the container and then poses the images. The queue serves one
 * emitter at a time.
 */
#include "platform/particles/ParticleObjectRenderer.h"

#include "platform/core/Random.h"
#include "platform/core/Ranges.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform {

ParticleObjectRenderer::ParticleObjectRenderer(std::shared_ptr<DisplayObjectContainer> container,
                                               ParticleAddMode mode)
    : _container(std::move(container)), _mode(mode) {}

// Its emitters hold it weakly, so they need not be told.
ParticleObjectRenderer::~ParticleObjectRenderer() = default;

void ParticleObjectRenderer::addEmitter(const std::shared_ptr<Emitter>& emitter) {
    if (!emitter || contains(_emitters, emitter)) {
        return;
    }
    _emitters.push_back(emitter);
    // Needs a shared_ptr that already owns this renderer; without one shared_from_this throws.
    emitter->addRenderer(shared_from_this());
}

void ParticleObjectRenderer::removeEmitter(const Emitter& emitter) {
    const auto found = findIf(_emitters, [&emitter](const auto& e) { return e.get() == &emitter; });
    if (found == _emitters.end()) {
        return;
    }
    // Once removed, the emitter no longer reports the end of its step here, so its queued objects
    // go in now.
    if (_waitingFor == &emitter) {
        putWaitingIn();
    }
    (*found)->removeRenderer(*this);
    // This may release the last hold on the emitter, so the reference must not be used afterwards.
    _emitters.erase(found);
}

void ParticleObjectRenderer::particleCreated(Emitter& emitter, Particle& particle) {
    if (!_container || !particle.image || particle.image->parent() != nullptr ||
        _waiting.holds(*particle.image)) {
        return;
    }
    // A creation from another emitter first puts in the objects still queued for the previous one.
    if (_waitingFor != &emitter) {
        putWaitingIn();
        _waitingFor = &emitter;
    }
    _waiting.add(particle.image, depthAmong(_container->numChildren() + _waiting.size()));
}

void ParticleObjectRenderer::particleDead(Emitter&, Particle& particle) {
    // The drop both tests and acts: an image still queued is forgotten here and was never in the
    // container, so nothing is left to remove.
    if (!_container || !particle.image || _waiting.drop(*particle.image) ||
        particle.image->parent() != _container.get()) {
        return;
    }
    const int index = _container->getChildIndex(*particle.image);
    // Queued places count this child, so they are corrected with its index from before the
    // removal.
    _waiting.childLeaving(static_cast<std::size_t>(index));
    _container->removeChildAt(static_cast<std::size_t>(index));
}

void ParticleObjectRenderer::emitterStepped(Emitter& emitter) {
    if (_waitingFor == &emitter) {
        putWaitingIn();
    }
    for (const Particle& particle : emitter.particles()) {
        if (DisplayObject* image = particle.image.get()) {
            image->setPosition(particle.x, particle.y);
            image->setRotation(particle.rotation);
            image->setScale(particle.scale);
            image->setAlpha(particle.alpha);
        }
    }
}

// With 3 children and 2 waiting objects the count is 5: OnTop gives 5, past the last, while
// RandomDepth draws from 0 to 4.
std::size_t ParticleObjectRenderer::depthAmong(std::size_t count) const {
    if (_mode == ParticleAddMode::OnTop || count == 0) {
        return count;
    }
    return static_cast<std::size_t>(Random::shared().integer(0, static_cast<int>(count) - 1));
}

void ParticleObjectRenderer::putWaitingIn() {
    if (_container) {
        _waiting.putInto(*_container);
    }
    _waitingFor = nullptr;
}

}  // namespace platform
