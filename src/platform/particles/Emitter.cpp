/*
 * Advances a set of particles in a fixed order: create, act, drop the dead, announce. Handlers
 * receive references into particle vectors, so each phase finishes changing its vector before it
 * announces from it. Renderer places may be emptied during a walk but are erased only at the start
 * of a step. Pictures of dead particles go to a spare list for reuse.
 */
#include "platform/particles/Emitter.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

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

void Emitter::addRenderer(const std::shared_ptr<EmitterRenderer>& renderer) {
    const auto same = [&renderer](const auto& held) { return held.lock() == renderer; };
    if (renderer && std::none_of(_renderers.begin(), _renderers.end(), same)) {
        _renderers.push_back(renderer);
    }
}

void Emitter::removeRenderer(const EmitterRenderer& renderer) {
    for (auto& held : _renderers) {
        if (held.lock().get() == &renderer) {
            held.reset();
        }
    }
}

template <class Tell>
void Emitter::tellRenderers(Tell tell) {
    // By place, and only those there now: one added while they are told is first told next time.
    const std::size_t count = _renderers.size();
    // An index survives the reallocation that addRenderer can cause from inside a handler; an
    // iterator would not.
    for (std::size_t at = 0; at < count; ++at) {
        if (const std::shared_ptr<EmitterRenderer> renderer = _renderers[at].lock()) {
            tell(*renderer);
        }
    }
}

void Emitter::announceCreated(Particle& particle) {
    tellRenderers([&](EmitterRenderer& renderer) { renderer.particleCreated(*this, particle); });
    if (!particleCreated.empty()) {
        particleCreated.emit(*this, particle);
    }
}

void Emitter::announceDead(Particle& particle) {
    tellRenderers([&](EmitterRenderer& renderer) { renderer.particleDead(*this, particle); });
    if (!particleDead.empty()) {
        particleDead.emit(*this, particle);
    }
}

void Emitter::announceStepped() {
    tellRenderers([this](EmitterRenderer& renderer) { renderer.emitterStepped(*this); });
    if (!stepped.empty()) {
        stepped.emit(*this);
    }
}

void Emitter::step() {
    std::erase_if(_renderers, [](const auto& held) { return held.expired(); });
    if (_active && _clock) {
        createParticles(_clock->particlesThisStep());
    }
    // New particles are acted on in their first step too. With AgeAction added before DeathAction,
    // one created with life 1 drops to 0, is marked dead and is announced as both created and dead
    // in this step; with the two swapped it lasts one step more.
    for (Particle& particle : _particles) {
        for (const auto& action : _actions) {
            action->update(*this, particle);
        }
    }
    dropDead();
    announceStepped();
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
    // Waits for the whole batch, since push_back may reallocate and invalidate a reference already
    // handed out. With 5 live and 3 made, places 5 to 7 are announced.
    for (std::size_t index = first; index < _particles.size(); ++index) {
        announceCreated(_particles[index]);
    }
}

void Emitter::dropDead() {
    const auto firstDead =
        std::find_if(_particles.begin(), _particles.end(), [](const Particle& p) { return p.dead; });
    if (firstDead == _particles.end()) {
        return;
    }
    // The living close up in order; the dead leave in theirs.
    std::vector<Particle> dying = std::move(_dying);
    // Starts on a dead entry, so a living one is never moved onto itself. For A, b, C, d with b
    // and d dead, C moves to place 1, dying gets b then d, and the erase leaves A, C.
    auto kept = firstDead;
    for (auto at = firstDead; at != _particles.end(); ++at) {
        if (at->dead) {
            dying.push_back(std::move(*at));
        } else {
            *kept++ = std::move(*at);
        }
    }
    _particles.erase(kept, _particles.end());
    for (Particle& particle : dying) {
        announceDead(particle);
        // Comes after the announcement, in which a renderer can take the picture off the display.
        // Moving it keeps this particle's own share from failing keepSpare's test for a single
        // holder.
        keepSpare(std::move(particle.image));
    }
    dying.clear();
    _dying = std::move(dying);
}

void Emitter::keepSpare(std::shared_ptr<DisplayObject> image) {
    // One no renderer took off the display, or that someone else still holds, is not spare.
    if (image && image.use_count() == 1 && image->parent() == nullptr &&
        _spareImages.size() < kMostSpareImages) {
        _spareImages.push_back(std::move(image));
    }
}

std::shared_ptr<DisplayObject> Emitter::takeSpareImage() {
    if (_spareImages.empty()) {
        return nullptr;
    }
    // The latest spare goes out first, and the move leaves no share behind in the list.
    std::shared_ptr<DisplayObject> image = std::move(_spareImages.back());
    _spareImages.pop_back();
    return image;
}

}  // namespace platform
