/*
 * Plays an effect's clip once, by hand, and then queues its entity for destruction by name. The
 * last-frame test comes before the step, so the last frame stays up until the next call: a 3-frame
 * clip steps twice and is queued on the third call.
 */
#include "game/components/gameHelpers/EffectComponent.h"

#include "game/components/gameHelpers/EntityDestroyerComponent.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"

namespace velmorra {

void EffectComponent::onFrame(double) {
    const auto owner = entity();
    if (!owner) {
        return;
    }
    const auto render = sibling<platform::DisplayObjectRenderer>("render");
    const auto clip =
        render ? std::dynamic_pointer_cast<platform::MovieClip>(render->displayObject()) : nullptr;
    // With no clip to play there is no end to wait for, so only this component goes and the entity
    // stays.
    if (!clip) {
        owner->removeComponent(*this);
        return;
    }
    if (clip->currentFrame() >= clip->totalFrames()) {
        if (auto destroyer = platform::lookup<EntityDestroyerComponent>("game", "destroyer")) {
            destroyer->addEntity(owner->name());
        }
        // Removing itself right after queuing keeps later frames from queuing the same name again.
        owner->removeComponent(*this);
        return;
    }
    clip->gotoAndStop(clip->currentFrame() + 1);
}

}  // namespace velmorra
