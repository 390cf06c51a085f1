/*
 * Builds each effect from three components that work together through the entity: a plain spatial
 * holds the point, a renderer follows it by reference, and the effect component goes in last.
 */
#include "game/builders/EffectsBuilder.h"

#include <string>

#include "game/components/gameHelpers/EffectComponent.h"
#include "game/components/gameHelpers/SimpleSpatialComponent.h"
#include "platform/core/Run.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/Entity.h"
#include "settings/GameSettings.h"

namespace velmorra {

namespace {
struct EffectCount {
    std::int32_t value = 0;
};
}  // namespace

// Returns a reference into the run's one EffectCount, so the caller's `++` changes the stored
// number itself.
std::int32_t& EffectsBuilder::counter() {
    return platform::Run::current().single<EffectCount>().value;
}

void EffectsBuilder::createEffect(const std::shared_ptr<platform::MovieClip>& clip, platform::Point point) {
    // Without a clip the entity is still made and still uses up a number.
    if (clip) {
        clip->stop();
    }
    auto entity = platform::Entity::create();
    auto render = std::make_shared<platform::DisplayObjectRenderer>(clip);
    render->setLayerIndex(GameSettings::LAYER_EFFECTS);
    render->setPositionProperty(platform::PropertyReference("@Spatial.position"));
    render->setRotationProperty(platform::PropertyReference("@Spatial.rotation"));
    entity->addComponent(render, "render");
    auto spatial = std::make_shared<SimpleSpatialComponent>();
    spatial->setPosition(point);
    entity->addComponent(spatial, "Spatial");
    entity->addComponent(std::make_shared<EffectComponent>(), "eff");
    // The old value goes into the name: the first effect of a run is "ef0", the second "ef1".
    entity->initialize("ef" + std::to_string(counter()++));
}

}  // namespace velmorra
