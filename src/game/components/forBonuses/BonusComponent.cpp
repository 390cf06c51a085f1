#include "game/components/forBonuses/BonusComponent.h"

#include <cmath>

#include "game/components/gameHelpers/EntityDestroyerComponent.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "platform/core/Run.h"
#include "platform/entity/ComponentLink.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/CollisionEvent.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

namespace {
/// Every pick-up asks for the rocket's body each tick; one link answers them all.
const platform::ComponentLink<platform::PhysicsBodyComponent>& rocketBody() {
    static const platform::ComponentLink<platform::PhysicsBodyComponent> link("Rocket", "Spatial");
    return link;
}
}  // namespace

BonusComponent::Magnet& BonusComponent::magnet() {
    return platform::Run::current().single<Magnet>();
}

void BonusComponent::onAdd() {
    if (const auto owner = entity()) {
        owner->addListener(platform::CollisionEvent::COLLISION,
                           std::static_pointer_cast<BonusComponent>(shared_from_this()),
                           &BonusComponent::onCollision);
    }
}

void BonusComponent::onRemove() {
    if (const auto owner = entity()) {
        owner->removeListener(platform::CollisionEvent::COLLISION, this, &BonusComponent::onCollision);
    }
}

platform::Ticked* BonusComponent::asTicked() {
    return magnet().radius > 0.0 ? TickedComponent::asTicked() : nullptr;
}

void BonusComponent::onTick(double /*tickSeconds*/) {
    // A magnet taken away since the registration pulls nothing: no place need be read.
    const Magnet& pull = magnet();
    if (!(pull.radius > 0.0)) {
        return;
    }
    const auto rocket = rocketBody().get();
    const auto body = _body.get(*this);
    if (!rocket || !body) {
        return;
    }
    const platform::Point toRocket = rocket->position() - body->position();
    // Most pick-ups are far off: a side of the way as long as the reach puts the rocket out of it.
    if (std::abs(toRocket.x) >= pull.radius || std::abs(toRocket.y) >= pull.radius) {
        return;
    }
    const double distance = toRocket.length();
    // A pick-up on the rocket's very centre has no direction to move in.
    if (distance < pull.radius && distance > 0.0) {
        body->setPosition(body->position() + toRocket * (pull.power / distance));
    }
}

void BonusComponent::onCollision(const platform::EntityEvent& event) {
    const auto* collision = dynamic_cast<const platform::CollisionEvent*>(&event);
    if (!collision || !collision->contact.namedShape()) {
        return;
    }
    activate();
    destroyThis();
}

void BonusComponent::destroyThis() {
    const auto owner = entity();
    if (!owner) {
        return;
    }
    if (const auto destroyer = platform::lookup<EntityDestroyerComponent>("game", "destroyer")) {
        destroyer->addEntity(owner->name());
    }
    owner->removeComponent(*this);
}

void BonusComponent::playEffect(const char* sound) {
    SoundManager::instance().add(sound, SoundManager::SFX);
}

void BonusComponent::count(const char* variable, double value) {
    RocketInfo::statistic().sendVar(variable, value);
}

}  // namespace velmorra
