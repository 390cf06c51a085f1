/*
 * Finds an engine's flame clips, gives each a smoke renderer when particles are on, and then
 * switches those renderers as one group. The list that collect fills is the one start, stop and
 * handOver work on, so after a hand-over start and stop have nothing to act on until flames are
 * collected again.
 */
#include "game/components/forRocket/FireParticles.h"

#include "game/builders/GameBuilder.h"
#include "game/builders/RocketBuilder.h"
#include "game/components/forRocket/FlightStage.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "settings/GameSettings.h"
#include "support/particle/ParticlesRenderer.h"

namespace velmorra {

namespace {

constexpr const char* kFire = "fire";

// Shared by collect and placeEmitter, so an emitter moved later follows the same rule as a new
// one. A flame at y 10 with height 40 and share 0.5 gives y 30 in the side's coordinates, before
// any conversion.
platform::Point flamePoint(const platform::MovieClip& side, const platform::DisplayObject* frame,
                           const platform::MovieClip& flame, double share) {
    const platform::Point inSide{flame.x(), flame.y() + flame.height() * share};
    return frame ? side.localToLocal(inSide, *frame) : inSide;
}

}  // namespace

void FireParticles::placeEmitter(ParticlesRenderer& renderer, const platform::MovieClip& side,
                                 const platform::DisplayObject* frame, const platform::MovieClip& flame,
                                 double share) {
    renderer.setEmitterOffset(flamePoint(side, frame, flame, share));
}

void FireParticles::collect(const platform::MovieClip& side, const platform::DisplayObject* frame,
                            const std::string& name, double share, Flames& flames) {
    const bool smoke = GameSettings::particlesOn();
    for (int i = 0;; ++i) {
        const std::string suffix = i == 0 ? std::string() : std::to_string(i);
        // The search ends at the first gap: with "fire", "fire1" and "fire3" present, only two
        // flames are taken.
        auto flame = side.child<platform::MovieClip>(kFire + suffix);
        if (!flame) {
            return;
        }
        flames.push_back(flame);
        if (smoke) {
            RocketBuilder::createFireParticle(RocketBuilder::rocket(), _renderers, name + suffix,
                                              flamePoint(side, frame, *flame, share));
        }
    }
}

void FireParticles::start() const {
    if (FlightStage::inSpace()) {
        return;
    }
    for (const auto& renderer : _renderers) {
        renderer->startAllEmiters();
    }
}

// Unlike start, this has no stage check, so smoke begun in the sky can still be stopped once the
// flight is in space.
void FireParticles::stop() const {
    for (const auto& renderer : _renderers) {
        renderer->stopAllEmiters();
    }
}

void FireParticles::handOver() {
    auto& flight = GameBuilder::state().particles;
    if (!flight) {
        flight = std::make_shared<std::vector<std::shared_ptr<ParticlesRenderer>>>();
    }
    // Appended rather than assigned, so renderers left by an earlier engine stay in the flight's
    // list.
    flight->insert(flight->end(), _renderers.begin(), _renderers.end());
    _renderers.clear();
}

}  // namespace velmorra
