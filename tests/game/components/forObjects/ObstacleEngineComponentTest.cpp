/*
 * Checks the lift and the righting of an obstacle's hover engine on plain box bodies. initStats
 * fixes the lift and the height from the state of that moment, so mass and gravity must be set
 * before it; a later change of gravity leaves the lift alone. A non-zero stabilize turns the body
 * towards zero rotation, one step per tick.
 */
#include "game/components/forObjects/ObstacleEngineComponent.h"

#include <gtest/gtest.h>

#include "game/WorldFixture.h"

namespace velmorra {
namespace {

class ObstacleEngineTest : public WorldFixture {
  protected:
    std::shared_ptr<ObstacleEngineComponent> hover(
        const std::shared_ptr<platform::PhysicsBodyComponent>& body) {
        auto engine = std::make_shared<ObstacleEngineComponent>();
        body->entity()->addComponent(engine, "Engine");
        return engine;
    }
};

TEST_F(ObstacleEngineTest, LiftIsTheWeightUnderTheGravityAtInitialisation) {
    auto body = boxBody("heli", {0, -1000}, {60, 30});
    tick();
    body->setMass(18);
    manager->setGravity({0, 9.81});
    auto engine = hover(body);
    engine->initStats();
    // Mass times gravity: 18 x 9.81 = 176.58.
    EXPECT_NEAR(engine->power, 176.58, 1e-4);
    EXPECT_NEAR(engine->desiredHeight, -1000, 1e-3);
    EXPECT_DOUBLE_EQ(body->linearDamping(), 0.1);
    tick(10);
    const double early = body->linearVelocity().y;
    tick(30);
    EXPECT_LE(body->linearVelocity().y, early) << "the lift holds the weight: nothing speeds the fall";

    manager->setGravity({0, 0});
    auto coaster = hover(boxBody("probe", {300, -1000}, {20, 20}));
    coaster->initStats();
    manager->setGravity({0, 9.81});
    EXPECT_DOUBLE_EQ(coaster->power, 0) << "the lift is not taken again when gravity changes";
}

TEST_F(ObstacleEngineTest, StabilisingStepsBackToUpright) {
    auto body = boxBody("plane", {0, -1000}, {60, 30});
    auto engine = hover(body);
    tick();
    // A step stops at 0 instead of overshooting (-0.5 + 0.8 gives 0), 350 is handled as -10 and
    // becomes -9.2, and a step of 0 leaves the angle alone.
    const struct {
        double step, from, to;
    } cases[] = {{0.8, 10, 9.2}, {0.8, -0.5, 0}, {0.8, 350, -9.2}, {0, 25, 25}, {0.8, 0, 0}};
    for (const auto& c : cases) {
        engine->stabilize = c.step;
        body->setRotation(c.from);
        // Spin left from the case before would turn the body as well and blur the step.
        body->setAngularVelocity(0);
        tick();
        EXPECT_NEAR(body->rotation(), c.to, 1e-3) << c.step << " from " << c.from;
    }
}

}  // namespace
}  // namespace velmorra
