/*
 * Swaps the emitter's point zone but ignores null, because position() and setPosition()
 * dereference it without a check.
 */
#include "support/particle/PointParticleEmitter.h"

namespace velmorra {

PointParticleEmitter::PointParticleEmitter(std::shared_ptr<platform::ParticleClock> clock)
    : Emitter(std::move(clock)) {}

void PointParticleEmitter::setSinglePoint(std::shared_ptr<platform::PointZone> point) {
    if (point) {
        _point = std::move(point);
    }
}

}  // namespace velmorra
