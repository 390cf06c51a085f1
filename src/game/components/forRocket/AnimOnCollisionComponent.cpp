/*
 * Turns a contact into a lightning strike in two stages. Sound and animation come first and need
 * only a clip resting on frame 1, whatever touched the cloud. Damage and engine shutdown follow
 * only if the rocket took part and has an engine.
 */
#include "game/components/forRocket/AnimOnCollisionComponent.h"

#include <cmath>

#include "game/components/forRocket/EngineComponent.h"
#include "game/components/forRocket/HPComponent.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/unlocks/UnlockKeys.h"
#include "info/unlocks/UnlockManager.h"
#include "platform/core/Numbers.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/CollisionEvent.h"
#include "settings/GameSettings.h"
#include "support/engine/SoundHandler.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

void AnimOnCollisionComponent::playThunder() const {
    const auto cloud = sibling<platform::PhysicsBodyComponent>("Spatial");
    const auto rocket = platform::lookup<platform::PhysicsBodyComponent>("Rocket", "Spatial");
    if (!cloud || !rocket) {
        return;
    }
    // Measured from the rocket to the cloud, so a cloud on its right gives a positive pan.
    const platform::Point d{cloud->position().x - rocket->position().x,
                            cloud->position().y - rocket->position().y};
    const double distance = std::hypot(d.x, d.y);
    const double reach = GameSettings::SOUNDS_DIST;
    // Beyond reach the volume would be negative. Within it, d.x / reach stays between -1 and 1. A
    // cloud straight to the right at a quarter of the reach gets pan 0.25 and volume 0.75.
    if (distance >= reach) {
        return;
    }
    if (const auto sound = SoundManager::instance().add("LightningSnd", SoundManager::SFX)) {
        sound->soundTransform().pan = d.x / reach;
        sound->setVolume((reach - distance) / reach);
    }
}

void AnimOnCollisionComponent::onCollision(const platform::CollisionEvent& event) {
    const auto render = sibling<platform::DisplayObjectRenderer>("Render");
    const auto clip =
        render ? std::dynamic_pointer_cast<platform::MovieClip>(render->displayObject()) : nullptr;
    if (!clip || clip->currentFrame() != 1) {
        return;
    }
    playThunder();
    clip->gotoAndPlay(1);

    const auto rocket = rocketIn(event);
    const auto engine = rocket ? rocket->component<EngineComponent>("Engine") : nullptr;
    if (!engine) {
        return;
    }
    if (const auto hp = rocket->component<HPComponent>("HP")) {
        // Power 15 with a shock_resist of 1 gives 7.5 before the conversion to a whole number.
        hp->applyTrueDamage(platform::toInt32(power * DAMAGE_SHARE * engine->shock_resist()));
    }
    // The raw power is passed because turnOffByTimer() applies the shock resistance itself.
    engine->turnOffByTimer(power);
    RocketInfo::info().unlocks->unlock(UnlockKeys::UP_SHOCK);
    RocketInfo::statistic().sendVar(GameStatistic::SHOCK, 1);
}

}  // namespace velmorra
