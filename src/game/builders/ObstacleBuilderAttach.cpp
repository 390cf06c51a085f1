/*
 * Hangs single contact behaviours on obstacles and builds the checkpoint marks. The add functions
 * share one signature and go through `attach`, so a kind can list them as plain function pointers,
 * which `addBehaviours` runs on an entity that is already initialized. Both checkpoint makers
 * differ only in art and in whether the mark may turn; `checkpoint` does the rest and initializes
 * the entity last, once its components are in place.
 */
#include <memory>

#include "game/builders/ObstacleBuilder.h"
#include "game/components/forObjects/CheckpointMatkComponent.h"
#include "game/components/forObjects/GravitationComponent.h"
#include "game/components/forObjects/RegisterToRadarComponent.h"
#include "game/components/forObjects/SpeedUpComponent.h"
#include "game/components/forObjects/TeleportComponent.h"
#include "game/components/forRocket/AnimOnCollisionComponent.h"
#include "game/components/gameHelpers/LibraryClip.h"
#include "game/components/gui/radar/RadarObject.h"
#include "game/components/misc/PhysicsManagerComponent.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "settings/GameSettings.h"

namespace velmorra {

namespace {

/// Gravity wells: newtons at the centre and reach in px.
constexpr double kWellPower = 120;
constexpr std::int32_t kWellRadius = 1000;
// The sign is the only difference between the two wells; power and reach are shared.
constexpr std::int32_t kPull = -1;
constexpr std::int32_t kPush = 1;
constexpr const char* kCheckpointName = "Checkpoint";

ObstacleBuilder::EntityPtr attach(ObstacleBuilder::EntityPtr entity,
                                  const std::shared_ptr<platform::Component>& component, const char* name) {
    // A null entity is handed back as null, so attachers can be chained without a check in
    // between; the component made for it is simply dropped.
    if (entity) {
        entity->addComponent(component, name);
    }
    return entity;
}

}  // namespace

ObstacleBuilder::EntityPtr ObstacleBuilder::addSpeedUp(EntityPtr entity) {
    return attach(std::move(entity), std::make_shared<SpeedUpComponent>(), "speedup");
}

ObstacleBuilder::EntityPtr ObstacleBuilder::addTeleport(EntityPtr entity) {
    return attach(std::move(entity), std::make_shared<TeleportComponent>(), "tel");
}

ObstacleBuilder::EntityPtr ObstacleBuilder::addAnimOnCollide(EntityPtr entity) {
    return attach(std::move(entity), std::make_shared<AnimOnCollisionComponent>(), "ancol");
}

// Both directions use the component name "grav", so a lookup by that name does not reveal which
// way the well acts.
ObstacleBuilder::EntityPtr ObstacleBuilder::addGravityIn(EntityPtr entity) {
    return attach(std::move(entity), std::make_shared<GravitationComponent>(kWellPower, kWellRadius, kPull),
                  "grav");
}

ObstacleBuilder::EntityPtr ObstacleBuilder::addGravityOut(EntityPtr entity) {
    return attach(std::move(entity), std::make_shared<GravitationComponent>(kWellPower, kWellRadius, kPush),
                  "grav");
}

ObstacleBuilder::EntityPtr ObstacleBuilder::createCheckpoint(platform::Point position) {
    return checkpoint("CheckpointMarkImg", position, false);
}

ObstacleBuilder::EntityPtr ObstacleBuilder::createVerticalCheckpoint(platform::Point position) {
    return checkpoint("VertCheckpointsImg", position, true);
}

ObstacleBuilder::EntityPtr ObstacleBuilder::checkpoint(const char* art, platform::Point position,
                                                       bool turns) {
    // Without shapes the body weighs nothing and stays where it is put.
    auto body = std::make_shared<platform::PhysicsBodyComponent>(
        platform::lookup<PhysicsManagerComponent>("Physic", "Manager"));
    body->setPosition(position);
    // `turns` has to act in two places: here it decides whether the body is locked, and below
    // whether the drawing follows the body's angle.
    if (!turns) {
        body->setCanMove(false);
        body->setCanRotate(false);
    }
    auto render = std::make_shared<platform::DisplayObjectRenderer>(libraryClip(art));
    render->setLayerIndex(GameSettings::LAYER_OBJECT);
    // The renderer finds the body through the name "Spatial", so this path and the name given to
    // the body below must change together.
    render->setPositionProperty(platform::PropertyReference("@Spatial.position"));
    if (turns) {
        render->setRotationProperty(platform::PropertyReference("@Spatial.rotation"));
    }
    auto entity = platform::Entity::create();
    entity->addComponent(body, "Spatial");
    entity->addComponent(render, "Render");
    // The mark is put on the radar only if one is registered at this moment; obstacles go by the
    // game state's `isRadarOn` instead.
    if (platform::EntityRegistry::instance().lookup<platform::Component>("game", "radar")) {
        entity->addComponent(std::make_shared<RegisterToRadarComponent>(RadarObject::CHECKPOINT), "reg");
    }
    entity->addComponent(std::make_shared<CheckpointMatkComponent>(), "check");
    // Both kinds of mark get the same fixed name and leave the obstacle name counter alone.
    entity->initialize(kCheckpointName);
    return entity;
}

}  // namespace velmorra
