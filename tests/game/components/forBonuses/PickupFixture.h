#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/builders/BonusBuilder.h"
#include "game/builders/GameBuilder.h"
#include "game/components/forBonuses/BonusComponent.h"
#include "game/components/forRocket/RocketHitFixture.h"
#include "game/components/gameHelpers/EntityDestroyerComponent.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/device/TempFolder.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/NamedPolygoneCollisionShape.h"

namespace velmorra {

/// A flight's bones for pick-ups: the physics world without gravity, "game" with its destroyer (which
/// ticks after the world, as in a flight), a rocket body of two named parts, and pictures of every
/// pick-up, 40 by 30 px.
class PickupFixture : public RocketHitFixture {
  protected:
    static constexpr double kPictureWidth = 40;
    static constexpr double kPictureHeight = 30;

    PickupFixture() {
        std::string pictures;
        for (const char* symbol : {"SMoneyImg", "MMoneyImg", "BMoneyImg", "VBMoneyImg", "SFuelImg",
                                   "MFuelImg", "RepairImg", "SpeedRaceSpeedUpimg", "SpeedRaceSpeedDownImg"}) {
            pictures +=
                std::string(pictures.empty() ? "" : ",") + "\"" + symbol + "\": {\"file\": \"" + symbol +
                ".png\", \"width\": 40, \"height\": 30, \"originX\": 0, \"originY\": 0, \"scale\": 2}";
        }
        art.write("manifest.json", "{\"pictures\": {" + pictures +
                                       "}, \"sounds\": {}, \"clips\": [], \"font\": \"font.ttf\"}");
        platform::AssetLibrary::instance().load(art.path());
        manager->setGravity({0.0, 0.0});
        game = platform::Entity::create();
        destroyer = std::make_shared<EntityDestroyerComponent>();
        game->addComponent(destroyer, "destroyer");
        game->initialize("game");
    }

    /// The rocket's body at `position`: two named 20 by 20 px parts, one on top of the other, both over
    /// the body's origin.
    std::shared_ptr<platform::PhysicsBodyComponent> giveRocketBody(platform::Point position) {
        const std::vector<platform::Point> box = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        auto body = std::make_shared<platform::PhysicsBodyComponent>(manager);
        body->setSize({20.0, 20.0});
        body->setPosition(position);
        body->setCollisionShapes(std::make_shared<platform::CollisionShapeList>(platform::CollisionShapeList{
            std::make_shared<platform::NamedPolygoneCollisionShape>("head", box),
            std::make_shared<platform::NamedPolygoneCollisionShape>("body", box)}));
        rocket->addComponent(body, "Spatial");
        return body;
    }

    static std::shared_ptr<platform::Entity> find(const std::string& name) {
        return platform::EntityRegistry::instance().find(name);
    }
    static platform::Point positionOf(const std::shared_ptr<platform::Entity>& entity) {
        return entity->component<platform::PhysicsBodyComponent>("Spatial")->position();
    }

    TempFolder art;
    std::shared_ptr<platform::Entity> game;
    std::shared_ptr<EntityDestroyerComponent> destroyer;
};

}  // namespace velmorra
