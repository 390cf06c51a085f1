#include "platform/particles/Emitter.h"

#include <algorithm>
#include <iterator>

#include "platform/display/DisplayObject.h"

namespace platform {

Emitter::Emitter(std::shared_ptr<ParticleClock> clock) : _clock(std::move(clock)) {}

Emitter::~Emitter() = default;

void Emitter::addInitializer(std::shared_ptr<Initializer> initializer) {
    if (initializer) {
        _initializers.push_back(std::move(initializer));
    }
}

void Emitter::addAction(std::shared_ptr<Action> action) {
    if (action) {
        _actions.push_back(std::move(action));
    }
}

void Emitter::step() {
    if (_active && _clock) {
        createParticles(_clock->particlesThisStep());
    }
    for (Particle& particle : _particles) {
        for (const auto& action : _actions) {
            action->update(*this, particle);
        }
    }
    dropDead();
    stepped.emit(*this);
}

void Emitter::createParticles(int count) {
    if (count <= 0) {
        return;
    }
    const std::size_t first = _particles.size();
    for (int made = 0; made < count; ++made) {
        Particle particle;
        for (const auto& initializer : _initializers) {
            initializer->initialize(*this, particle);
        }
        _particles.push_back(std::move(particle));
    }
    for (std::size_t index = first; index < _particles.size(); ++index) {
        particleCreated.emit(*this, _particles[index]);
    }
}

void Emitter::dropDead() {
    const auto firstDead = std::stable_partition(_particles.begin(), _particles.end(),
                                                 [](const Particle& p) { return !p.dead; });
    std::vector<Particle> dead(std::make_move_iterator(firstDead), std::make_move_iterator(_particles.end()));
    _particles.erase(firstDead, _particles.end());
    for (Particle& particle : dead) {
        particleDead.emit(*this, particle);
    }
}

}  // namespace platform
