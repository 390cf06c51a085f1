/*
 * Builds a fallen part in two steps: freeBody assembles an entity whose renderer follows its own
 * body, then launch gives that body its mass, damping and push. Masses come from part stats scaled
 * by one shared modifier. Code that may run inside a physics step can ask worldLocked first and
 * hand its work to defer, which ties the call to the rocket entity.
 */
#include "game/builders/StagingTools.h"

#include <cmath>
#include <vector>

#include "game/builders/RocketBuilder.h"
#include "game/components/misc/PhysicsManagerComponent.h"
#include "info/parts/BasePart.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ProcessManager.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "platform/physics/PolygonCollisionShape.h"
#include "settings/GameSettings.h"

namespace velmorra {

double StagingTools::weightMod() {
    const auto parts = PartsManager::instance();
    return parts ? parts->getStat(PartStats::WEIGHT_MOD, 1.0) : 1.0;
}

// No part gives a mass of 0. A weight of 2500 with a modifier of 0.8 gives 2500 * 0.8 / 1000 = 2
// kg.
double StagingTools::massOf(const std::shared_ptr<BasePart>& part) {
    return part ? part->getStat(PartStats::WEIGHT) * weightMod() / 1000.0 : 0.0;
}

bool StagingTools::worldLocked() {
    const auto manager = platform::lookup<PhysicsManagerComponent>("Physic", "Manager");
    // Without a manager or a world there is no step to wait for, so the answer is false.
    const platform::PhysicsWorld* world = manager ? manager->world() : nullptr;
    return world != nullptr && world->locked();
}

void StagingTools::defer(std::function<void()> call, double delaySeconds) {
    platform::ProcessManager::instance().schedule(RocketBuilder::rocket(), delaySeconds,
                                                  [run = std::move(call)](platform::Entity&) { run(); });
}

platform::Point StagingTools::scaledTo(platform::Point offset, double length) {
    const double size = std::hypot(offset.x, offset.y);
    // The zero test avoids dividing by zero. An offset of (3, 4) has size 5, so a length of 16
    // turns it into (9.6, 12.8).
    return size == 0.0 ? platform::Point{}
                       : platform::Point{offset.x * length / size, offset.y * length / size};
}

std::shared_ptr<platform::Entity> StagingTools::freeBody(
    const std::shared_ptr<platform::DisplayObject>& picture, double half) {
    auto shape = std::make_shared<platform::PolygonCollisionShape>(
        std::vector<platform::Point>{{-half, half}, {-half, -half}, {half, -half}, {half, half}});
    shape->setFriction(PART_FRICTION);
    auto spatial = std::make_shared<platform::PhysicsBodyComponent>(
        platform::lookup<PhysicsManagerComponent>("Physic", "Manager"));
    spatial->setCollisionShapes(
        std::make_shared<platform::CollisionShapeList>(platform::CollisionShapeList{shape}));

    auto render = std::make_shared<platform::DisplayObjectRenderer>(picture);
    render->setLayerIndex(GameSettings::LAYER_ROCKET);
    // These references find the body by its component name, so it must be added below as
    // "Spatial".
    render->setPositionProperty(platform::PropertyReference("@Spatial.position"));
    render->setRotationProperty(platform::PropertyReference("@Spatial.rotation"));

    // Size and position are not set here; they are left to the caller, like registration.
    auto entity = platform::Entity::create();
    entity->addComponent(spatial, "Spatial");
    entity->addComponent(render, "Img");
    return entity;
}

void StagingTools::launch(platform::PhysicsBodyComponent& body, double mass, platform::Point push) {
    body.setMass(mass);
    body.setAngularDamping(GameSettings::ANGULAR_DAMPING);
    body.applyForceToCenter(push);
}

}  // namespace velmorra
