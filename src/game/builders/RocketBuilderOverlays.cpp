/*
 * Adds the drawings that accompany the rocket: engine smoke, wind arrow, target arrows and shadow.
 * Each is a component that follows the position of "Spatial" by reference, and only the smoke also
 * follows its rotation. The overlays share one helper, which needs the rocket to be registered
 * already.
 */
#include <memory>
#include <string>
#include <vector>

#include "game/builders/RocketBuilder.h"
#include "game/components/misc/ArrowsComponent.h"
#include "game/components/misc/ShadowComponent.h"
#include "game/components/misc/WindArrowsComponent.h"
#include "particles/SmokeEmitter.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/particles/SteadyClock.h"
#include "settings/GameSettings.h"
#include "support/particle/ParticlesRenderer.h"

namespace velmorra {

namespace {

constexpr const char* kPosition = "@Spatial.position";
constexpr const char* kRotation = "@Spatial.rotation";
/// New puffs per emitter step, and a puff's mean life in steps.
constexpr double kSmokeRate = 1;
// One puff per step living about four steps keeps roughly 1 * 4 = 4 puffs in the air per flame.
constexpr double kSmokeLife = 4;

/// An overlay drawn where the rocket is, upright whatever its heading.
void addOverlay(const std::shared_ptr<platform::DisplayObjectRenderer>& overlay, int layer,
                const char* name) {
    // Uses a plain lookup instead of `rocket()`, which would create and register an empty entity
    // when there is none; here the overlay is simply dropped.
    auto rocket = platform::EntityRegistry::instance().find("Rocket");
    if (!rocket) {
        return;
    }
    overlay->setLayerIndex(layer);
    overlay->setPositionProperty(platform::PropertyReference(kPosition));
    rocket->addComponent(overlay, name);
}

}  // namespace

std::shared_ptr<ParticlesRenderer> RocketBuilder::createFireParticle(
    const std::shared_ptr<platform::Entity>& entity, std::vector<std::shared_ptr<ParticlesRenderer>>& list,
    const std::string& componentName, platform::Point offset) {
    auto renderer = std::make_shared<ParticlesRenderer>();
    renderer->setLayerIndex(GameSettings::LAYER_PARTICLES);
    renderer->setEmitterPositionProperty(platform::PropertyReference(kPosition));
    renderer->setEmitterRotationProperty(platform::PropertyReference(kRotation));
    renderer->setEmitterOffset(offset);
    renderer->addEmitter(
        std::make_shared<SmokeEmitter>(std::make_shared<platform::SteadyClock>(kSmokeRate), kSmokeLife));
    if (entity) {
        entity->addComponent(renderer, componentName);
    }
    // The list gets the renderer even when there is no entity, so its length matches the number of
    // calls made with it.
    list.push_back(renderer);
    return renderer;
}

void RocketBuilder::addWindArrows() {
    addOverlay(std::make_shared<WindArrowsComponent>(), GameSettings::LAYER_WIND, "windAr");
}

void RocketBuilder::addArrows(bool horizontal) {
    auto arrows = std::make_shared<ArrowsComponent>();
    arrows->hor = horizontal;
    // Fully transparent at first; `startRocket` calls `ArrowsComponent::show` at launch.
    arrows->setAlpha(0);
    addOverlay(arrows, GameSettings::LAYER_ARROWS, "arrows");
}

void RocketBuilder::addShadow() {
    addOverlay(std::make_shared<ShadowComponent>(), GameSettings::LAYER_LAUNCHER, "shadow");
}

}  // namespace velmorra
