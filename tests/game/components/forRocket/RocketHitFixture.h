#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/builders/RocketBuilder.h"
#include "game/components/forRocket/HPComponent.h"
#include "game/components/misc/PhysicsManagerComponent.h"
#include "info/ProfileFixture.h"
#include "platform/display/ClipDefinition.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/Entity.h"
#include "platform/entity/ProcessManager.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "platform/physics/PolygonCollisionShape.h"

namespace velmorra {

/// A flight's bare bones on a fresh profile: the physics world on "Physic" and a "Rocket" entity, with
/// part clips and part hit points that a test fills in.
class RocketHitFixture : public ProfileFixture {
  protected:
    RocketHitFixture() {
        profile();
        manager = std::make_shared<PhysicsManagerComponent>();
        physic = platform::Entity::create();
        physic->addComponent(manager, "Manager");
        physic->initialize("Physic");
        rocket = RocketBuilder::rocket();
    }

    /// A part clip of `frames` frames, listed under `part` with `maxHP` part hit points, all left.
    std::shared_ptr<platform::MovieClip> givePart(const std::string& part, int frames, double maxHP) {
        auto def = std::make_shared<platform::ClipDefinition>();
        def->frameCount = frames;
        auto clip = std::make_shared<platform::MovieClip>(def, nullptr);
        RocketBuilder::State& s = RocketBuilder::state();
        s.images[part] = clip;
        s.partsMaxHP[part] = maxHP;
        s.partsHP[part] = maxHP;
        return clip;
    }
    double partHP(const std::string& part) { return RocketBuilder::state().partsHP[part]; }

    /// "HP" on the rocket with `maxHP` and `armor`.
    std::shared_ptr<HPComponent> giveHP(double maxHP, double armor = 0.0) {
        auto hp = std::make_shared<HPComponent>();
        hp->init(maxHP, armor);
        rocket->addComponent(hp, "HP");
        return hp;
    }

    /// A registered entity with one box body of `size` px at `position`; density 0 makes it static.
    std::shared_ptr<platform::PhysicsBodyComponent> boxBody(const std::string& name, platform::Point position,
                                                            platform::Point size, double density = 1.0) {
        auto shape = std::make_shared<platform::PolygonCollisionShape>(
            std::vector<platform::Point>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
        shape->setDensity(density);
        auto spatial = std::make_shared<platform::PhysicsBodyComponent>(manager);
        spatial->setSize(size);
        spatial->setPosition(position);
        spatial->setCollisionShapes(
            std::make_shared<platform::CollisionShapeList>(platform::CollisionShapeList{shape}));
        auto entity = platform::Entity::create();
        entity->addComponent(spatial, "Spatial");
        entity->initialize(name);
        return spatial;
    }

    static void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            platform::ProcessManager::instance().advance(platform::ProcessManager::kTick);
        }
    }

    std::shared_ptr<PhysicsManagerComponent> manager;
    std::shared_ptr<platform::Entity> physic;
    std::shared_ptr<platform::Entity> rocket;
};

}  // namespace velmorra
