#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engineItems/Conctructor.h"
#include "game/builders/RocketBuilder.h"
#include "game/components/forRocket/FlightStage.h"
#include "game/components/misc/PhysicsManagerComponent.h"
#include "info/RocketInfo.h"
#include "info/parts/PartsManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Run.h"
#include "platform/device/TempFolder.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ProcessManager.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "platform/physics/PolygonCollisionShape.h"
#include "support/data/UserData.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

/// A fresh profile with the default parts, the game's art, and the flight's physics world in the sky,
/// with nothing else in it: no ground, no pad, no wind.
class RocketFixture : public testing::Test {
  public:
    RocketFixture() {
        Zylo::setFactories(std::make_shared<Conctructor>(), nullptr);
        UserData::instance().loadLocal("dravelk2");
        RocketInfo::info();
        loadRocketArt();
        manager = std::make_shared<PhysicsManagerComponent>();
        auto physic = platform::Entity::create();
        physic->addComponent(manager, "Manager");
        physic->initialize("Physic");
        manager->setGravity({0.0, 9.81});
        FlightStage::set(FlightStage::SKY);
    }

    static PartsManager& parts() { return *PartsManager::instance(); }
    static std::shared_ptr<platform::Entity> rocket() {
        return platform::EntityRegistry::instance().find("Rocket");
    }
    static std::shared_ptr<platform::PhysicsBodyComponent> body() {
        return platform::lookup<platform::PhysicsBodyComponent>("Rocket", "Spatial");
    }
    template <class T>
    static std::shared_ptr<T> part(const char* name) {
        return platform::lookup<T>("Rocket", name);
    }
    static void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            platform::ProcessManager::instance().advance(platform::ProcessManager::kTick);
        }
    }
    /// A still slab whose top is the pad's top (y = 268 px), under the rocket's start.
    void addPad() {
        const std::vector<platform::Point> box = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        auto shape = std::make_shared<platform::PolygonCollisionShape>(box);
        shape->setDensity(0.0);
        shape->setFriction(1.0);
        auto slab = std::make_shared<platform::PhysicsBodyComponent>(manager);
        slab->setCanMove(false);
        slab->setSize({kPadWidth, kPadDepth});
        slab->setPosition({0.0, kPadTop + kPadDepth / 2});
        slab->setCollisionShapes(
            std::make_shared<platform::CollisionShapeList>(platform::CollisionShapeList{shape}));
        auto pad = platform::Entity::create();
        pad->addComponent(slab, "Spatial");
        pad->initialize("Lancher");
    }
    static constexpr double kPadTop = 268.0;
    static constexpr double kPadWidth = 200.0;
    static constexpr double kPadDepth = 20.0;

    /// Assembles the installed rocket and lets it come to rest on the pad, as it does during the
    /// countdown.
    static void settleOnPad() {
        RocketBuilder::createRocket();
        tick(kCountdownTicks);
    }
    static constexpr int kCountdownTicks = 90;

    /// Assembles the installed rocket and starts it at once, as the countdown's end would.
    static void launch() {
        RocketBuilder::createRocket();
        RocketBuilder::startRocket();
    }

    /// The game's rocket clips and every picture, without the other clip files: the rocket's art is all
    /// these tests look at.
    void loadRocketArt() {
        const std::filesystem::path root = VELMORRA_ASSET_DIR;
        std::ifstream in(root / "manifest.json");
        std::stringstream manifest;
        manifest << in.rdbuf();
        std::string text = manifest.str();
        const auto clips = text.find("\"clips\"");
        const auto open = text.find('[', clips);
        const auto close = text.find(']', open);
        text.replace(open, close - open + 1, R"(["clips/rocket.xml"])");
        std::ifstream clip(root / "clips" / "rocket.xml");
        std::stringstream clipText;
        clipText << clip.rdbuf();
        std::filesystem::create_directories(std::filesystem::path(assets.path()) / "clips");
        assets.write("clips/rocket.xml", clipText.str());
        assets.write("manifest.json", text);
        platform::AssetLibrary::instance().load(assets.path());
    }

    TempFolder assets;
    platform::Run run;
    std::shared_ptr<PhysicsManagerComponent> manager;
};

}  // namespace velmorra
