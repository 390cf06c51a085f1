#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/Level.h"
#include "game/builders/GameBuilder.h"
#include "game/components/forRocket/RocketHitFixture.h"
#include "game/components/gameHelpers/EntityDestroyerComponent.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Random.h"
#include "platform/device/TempFolder.h"
#include "platform/display/Sprite.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/Scene.h"
#include "platform/physics/CollisionEvent.h"
#include "platform/physics/NamedPolygoneCollisionShape.h"

namespace velmorra {

/// A flight's bare world in the sky on a fresh profile: the physics world with no gravity, a scene whose
/// position a test moves, "game" with its destroyer, and a rocket of one named box "body", 40 by 150 px,
/// at the origin. The art is a stand-in: every obstacle symbol is one 34 by 150 px picture outlined by
/// four markers at its corners, and every decor symbol is that picture too.
class WorldFixture : public RocketHitFixture {
  protected:
    WorldFixture() {
        platform::Random::shared().seed(kSeed);
        loadArt();
        manager->setGravity({0, 0});
        Level::instance().setLevel(Level::SKY);
        platform::SceneView view;
        view.container = sceneRoot;
        scene = platform::Scene::setUp(view, "GameScene");
        game = platform::Entity::create();
        destroyer = std::make_shared<EntityDestroyerComponent>();
        game->addComponent(destroyer, "destroyer");
        game->initialize("game");
        rocketBody = std::make_shared<platform::PhysicsBodyComponent>(manager);
        rocketBody->setSize({40, 150});
        rocketBody->setCollisionShapes(std::make_shared<platform::CollisionShapeList>(
            platform::CollisionShapeList{std::make_shared<platform::NamedPolygoneCollisionShape>(
                RocketBuilder::BODY, std::vector<platform::Point>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})}));
        rocket->addComponent(rocketBody, "Spatial");
        GameBuilder::state().isRadarOn = false;
    }

    /// One new contact point between the rocket's body and the first shape of `obstacle`, as the physics
    /// layer reports it from inside its step.
    void touch(const std::shared_ptr<platform::Entity>& obstacle, platform::Point relativeVelocity = {}) {
        auto its = obstacle->component<platform::PhysicsBodyComponent>("Spatial");
        platform::ContactPoint point;
        point.shapeA = rocketBody->body()->shapes().front().get();
        point.shapeB = its->body()->shapes().front().get();
        point.hasPoint = true;
        point.relativeVelocity = relativeVelocity;
        obstacle->send(platform::CollisionEvent(platform::CollisionEvent::COLLISION, rocketBody, its, point));
    }

    /// Puts the centre of the view on a world point.
    void lookAt(platform::Point camera) { scene->setPosition(camera * -1.0); }

    static std::shared_ptr<platform::Entity> find(const std::string& name) {
        return platform::EntityRegistry::instance().find(name);
    }
    double stat(const char* variable) { return stats().getStatsByVariable(variable).front()->getValue(); }

    static constexpr std::uint64_t kSeed = 4242;

    /// The real manifest with its clips replaced by the stand-in file and its pictures joined by stand-ins.
    void loadArt() {
        const std::filesystem::path root = VELMORRA_ASSET_DIR;
        std::ifstream in(root / "manifest.json");
        nlohmann::json manifest = nlohmann::json::parse(in);
        manifest["clips"] = nlohmann::json::array({"clips/world.xml"});
        nlohmann::json standIn = manifest["pictures"].begin().value();
        standIn["width"] = 34.0;
        standIn["height"] = 150.0;
        standIn["originX"] = 17.0;
        standIn["originY"] = 0.0;
        manifest["pictures"]["TestBody"] = standIn;
        for (const char* decor :
             {"Skyfr5Img", "Skyfr6Img", "BigNCloud_2Img", "BigNCloud_3Img", "BigNCloud_4Img",
              "BigNCloud_5Img", "BigNCloud_6Img", "HighObl_1Img", "HighObl_2Img", "HighObl_3Img"}) {
            manifest["pictures"][decor] = manifest["pictures"]["TestBody"];
        }
        std::filesystem::create_directories(std::filesystem::path(assets.path()) / "clips");
        assets.write("clips/world.xml", kArt);
        assets.write("manifest.json", manifest.dump());
        platform::AssetLibrary::instance().load(assets.path());
    }

    static constexpr const char* kArt = R"(<clips>
  <template name="Obst" params="name">
    <clip name="{name}">
      <child symbol="TestBody" x="0" y="-75"/>
      <markers prefix="point" at="-17,-75 17,-75 17,75 -17,75"/>
    </clip>
  </template>
  <use template="Obst" repeat="name=ZondImg,HelicImg,PlaneImg,AirshipImg,NLO1Img,NLOTargetImg,NLO2Img,NLOImg,MarsNLOImg,Sputnik1Img,Sputnik2Img,Station1Img,Station2Img,AsteroidMImg,Asteroid2img,Asteroid3Img,SpeedUPImg"/>
  <clip name="HelicImgR" mirror="HelicImg"/>
  <clip name="PlaneImgR" mirror="PlaneImg"/>
  <clip name="AirshipImgR" mirror="AirshipImg"/>
  <clip name="ShtormImg" frames="10">
    <frame n="1" do="stop"/>
    <child symbol="TestBody" x="0" y="-75"/>
    <markers prefix="point" at="-17,-75 17,-75 17,75 -17,75"/>
  </clip>
  <clip name="Asteroid1Img">
    <child symbol="TestBody" x="0" y="-75"/>
    <marker name="center0" x="0" y="10"/>
    <marker name="radius0" x="12" y="26"/>
  </clip>
  <clip name="OutlineImg">
    <child symbol="TestBody" x="0" y="-75"/>
    <markers prefix="point" at="-17,-75 17,-75 0,0"/>
    <markers prefix="_1point" at="-17,75 17,75 0,0"/>
    <marker name="center0" x="0" y="30"/>
  </clip>
  <clip name="LonelyImg">
    <child symbol="TestBody" x="0" y="-75"/>
    <markers prefix="_1point" at="-17,75 17,75 0,0"/>
  </clip>
</clips>
)";

    TempFolder assets;
    std::shared_ptr<platform::Sprite> sceneRoot = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Scene> scene;
    std::shared_ptr<platform::Entity> game;
    std::shared_ptr<EntityDestroyerComponent> destroyer;
    std::shared_ptr<platform::PhysicsBodyComponent> rocketBody;
};

}  // namespace velmorra
