/*
 * Checks what a black hole does to the rocket, first in a bare world and then in a real flight.
 * The first fixture steps the world by hand and compares speed, place, rotation, statistics and
 * the challenge's record with worked numbers. The second runs the flight until the teleport clip
 * has come and gone, then reads the hit points and whether the flight goes on. Both get their
 * holes from one helper.
 */
#include "game/components/forObjects/TeleportComponent.h"

#include <gtest/gtest.h>

#include "game/FlightFixture.h"
#include "game/WorldFixture.h"
#include "game/builders/ObstacleBuilder.h"
#include "game/components/forObjects/AiOjectsSpawnComponent.h"
#include "game/components/forObjects/ListeningChallenge.h"
#include "game/components/forRocket/HPComponent.h"
#include "game/components/misc/PhysicsManagerComponent.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/challenges/ChallengesManager.h"
#include "settings/Tools.h"

namespace velmorra {
namespace {

using platform::Point;

/// A black hole: a body with no shapes, so nothing but its radius reaches the rocket.
std::shared_ptr<platform::Entity> blackHole(Point at) {
    auto body = std::make_shared<platform::PhysicsBodyComponent>(
        platform::lookup<PhysicsManagerComponent>("Physic", "Manager"));
    body->setPosition(at);
    auto hole = platform::Entity::create();
    hole->addComponent(body, "Spatial");
    hole->initialize("hole");
    return ObstacleBuilder::addTeleport(hole);
}

class BlackHoleThrowTest : public WorldFixture {};

TEST_F(BlackHoleThrowTest, WithinItsRadiusTheRocketIsTurnedSlowedAndThrownAndTheHoleIsGone) {
    const auto challenge = std::make_shared<ListeningChallenge>();
    profile().challenges->setSelected(challenge);
    tick();
    auto hole = blackHole({81, 0});
    tick(3);
    EXPECT_FALSE(hole->isDestroyed()) << "81 px away is outside the radius";
    EXPECT_EQ(stat(GameStatistic::BLACK_HOLE), 0);
    // Removed by hand, so that the later lookup of "hole" can only meet the second one.
    hole->destroy();

    rocketBody->setPosition({0, 0});
    rocketBody->setLinearVelocity({60, -80});
    hole = blackHole({50, 0});
    // The rocket coasts one step (2 px right, 8/3 px up), then the hole draws the turn and the throw.
    platform::Random twin = platform::Random::shared();
    // The twin copies the shared generator before the tick, so its draws match the hole's only
    // while both draw in the same order: turn, x, y.
    const double turn = twin.next() * 360;
    // A draw of 0.75 gives 1000. Braces evaluate from left to right, which keeps x ahead of y.
    const Point throwBy{twin.next() * 4000 - 2000, twin.next() * 4000 - 2000};
    tick();
    EXPECT_TRUE(hole->isDestroyed());
    EXPECT_EQ(find("hole"), nullptr);
    EXPECT_EQ(stat(GameStatistic::BLACK_HOLE), 1);
    EXPECT_EQ(challenge->heard, std::vector<std::string>{"hole"});
    // Half of {60, -80} is left. The step before the throw still ran at full speed, hence the 2
    // and -8/3 below.
    EXPECT_NEAR(rocketBody->linearVelocity().x, 30, 1e-3);
    EXPECT_NEAR(rocketBody->linearVelocity().y, -40, 1e-3);
    EXPECT_NEAR(rocketBody->position().x, 2 + throwBy.x, 1e-2);
    EXPECT_NEAR(rocketBody->position().y, -8.0 / 3 + throwBy.y, 1e-2);
    EXPECT_NEAR(Tools::modifyAngle(rocketBody->rotation() - turn), 0, 1e-3);
}

/// A real flight with nothing spawned around the rocket, high in the sky.
class BlackHoleFlightTest : public FlightFixture {
  protected:
    void SetUp() override {
        FlightFixture::SetUp();
        launch();
        const auto spawner = platform::lookup<AiOjectsSpawnComponent>("game", "spawn");
        ASSERT_TRUE(spawner);
        spawner->clearAll();
        // Clearing takes away what has already spawned; without the component, later ticks add
        // nothing that could also hurt the rocket.
        flight()->removeComponent("spawn");
        auto rocket = platform::EntityRegistry::instance().find("Rocket");
        if (!rocket->hasComponent("HP")) {
            auto made = std::make_shared<HPComponent>();
            rocket->addComponent(made, "HP");
            made->init(200);
        }
        hp = rocket->component<HPComponent>("HP");
    }
    /// Flies into a hole and on until its clip has ended.
    void jump() {
        placeRocket({0, -8000});
        blackHole({30, -8000});
        ASSERT_TRUE(runUntil([] { return GameBuilder::state()._teleportMov != nullptr; }, 3));
        ASSERT_TRUE(runUntil([] { return GameBuilder::state()._teleportMov == nullptr; }, 80))
            << "the clip ends and is taken away";
    }

    std::shared_ptr<HPComponent> hp;
};

TEST_F(BlackHoleFlightTest, TheClipsEndCostsATenthOfTheHitPointsAndLosesARocketWithoutFuel) {
    const double full = hp->maxHP();
    jump();
    EXPECT_DOUBLE_EQ(hp->hp(), full * 0.9);
    EXPECT_FALSE(flight()->hasComponent("res_delay")) << "fuel left: the flight goes on";
    EXPECT_TRUE(platform::ProcessManager::instance().isRunning());

    platform::EntityRegistry::instance().find("Rocket")->removeComponent("Engine");
    // With a maximum of 200, the jumps leave 180 and then 160: each costs a tenth of the maximum,
    // not of what remains, which would leave 162.
    jump();
    EXPECT_DOUBLE_EQ(hp->hp(), full * 0.8);
    EXPECT_TRUE(flight()->hasComponent("res_delay")) << "lost in space";
    EXPECT_TRUE(RocketBuilder::state().headDestroyed);
}

}  // namespace
}  // namespace velmorra
