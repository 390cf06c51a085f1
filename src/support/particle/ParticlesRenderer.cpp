/*
 * Moves a set of particle emitters along with the owner's physics body and steps them once per
 * displayed frame. Each emitter is registered twice, in the local list that drives the stepping
 * and in the display renderer built on the container, so adding and removing go to both. On a
 * frame, the body's position and rotation turn the emitter offset into one scene point, which goes
 * to every emitter that isn't idle.
 */
#include "support/particle/ParticlesRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Ranges.h"
#include "platform/display/Sprite.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "support/particle/ParticleDisplayRenderer.h"
#include "support/particle/PointParticleEmitter.h"

namespace velmorra {

namespace {
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr const char* kBodyComponent = "Spatial";
}  // namespace

ParticlesRenderer::ParticlesRenderer()
    : _container(std::make_shared<platform::Sprite>()),
      _renderer(std::make_shared<ParticleDisplayRenderer>(_container)),
      _body(kBodyComponent) {
    // Members are initialised in declaration order, so the container exists before the renderer
    // takes it.
    setDisplayObject(_container);
}

ParticlesRenderer::~ParticlesRenderer() = default;

void ParticlesRenderer::setEmitterPositionProperty(platform::PropertyReference reference) {
    _emitterPositionProperty = std::move(reference);
}

void ParticlesRenderer::setEmitterRotationProperty(platform::PropertyReference reference) {
    _emitterRotationProperty = std::move(reference);
}

void ParticlesRenderer::addEmitter(const std::shared_ptr<PointParticleEmitter>& emitter) {
    if (!emitter) {
        return;
    }
    _emitters.push_back(emitter);
    _renderer->addEmitter(emitter);
}

void ParticlesRenderer::removeEmitter(const std::shared_ptr<PointParticleEmitter>& emitter) {
    if (!emitter) {
        return;
    }
    // Erases every entry equal to this emitter, so one that was added twice leaves the list in a
    // single call.
    std::erase(_emitters, emitter);
    _renderer->removeEmitter(*emitter);
}

void ParticlesRenderer::removeAllEmiters() {
    while (!_emitters.empty()) {
        // The renderer is told before the pop, because the list may hold the last reference to the
        // emitter.
        _renderer->removeEmitter(*_emitters.back());
        _emitters.pop_back();
    }
}

void ParticlesRenderer::stopAllEmiters() {
    for (const auto& emitter : _emitters) {
        emitter->stop();
    }
}

void ParticlesRenderer::startAllEmiters() {
    for (const auto& emitter : _emitters) {
        emitter->start();
    }
}

std::shared_ptr<PointParticleEmitter> ParticlesRenderer::getEmiter(std::uint32_t index) const {
    return index < _emitters.size() ? _emitters[index] : nullptr;
}

std::uint32_t ParticlesRenderer::getEmitersCound() const {
    return static_cast<std::uint32_t>(_emitters.size());
}

std::shared_ptr<PointParticleEmitter> ParticlesRenderer::getEmiterByName(std::string_view name) const {
    const auto found = platform::findIf(_emitters, [name](const auto& e) { return e->name() == name; });
    return found == _emitters.end() ? nullptr : *found;
}

void ParticlesRenderer::onFrame(double frameSeconds) {
    DisplayObjectRenderer::onFrame(frameSeconds);
    // Also true for an empty list, so the body is looked up only when there is something to step.
    if (std::all_of(_emitters.begin(), _emitters.end(), [](const auto& e) { return e->idle(); })) {
        return;
    }
    const auto body = _body.get(*this);
    if (!body) {
        return;
    }
    const platform::Point origin = body->position();
    const Heading& heading = headingFor(body->rotation());
    const platform::Point offset = _emitterOffset;
    // Rotates the offset by the heading, then adds the body's position: offset (10, 0) at 90
    // degrees on a body at (100, 50) gives (100, 60).
    const platform::Point at{offset.x * heading.cosine - offset.y * heading.sine + origin.x,
                             offset.x * heading.sine + offset.y * heading.cosine + origin.y};
    // The emitters as they are now, each stepped once: stepping may lead a listener to change the list.
    _stepping.assign(_emitters.begin(), _emitters.end());
    // An emitter removed during this loop is still alive and stepped this frame; one added waits
    // for the next.
    for (const auto& emitter : _stepping) {
        if (!emitter->idle()) {
            // Position comes first, so particles made in this step start at the new point.
            emitter->setPosition(at);
            emitter->step();
        }
    }
    _stepping.clear();  // keeps the room, not the emitters
}

// The result refers to the cached member, so a later call with another angle changes what it
// shows.
const ParticlesRenderer::Heading& ParticlesRenderer::headingFor(double degrees) {
    // The same angle gives the same cosine and sine, so they are worked out only when it changes.
    if (degrees != _heading.degrees) {
        const double angle = degrees * kRadiansPerDegree;
        _heading = {degrees, std::cos(angle), std::sin(angle)};
    }
    return _heading;
}

}  // namespace velmorra
