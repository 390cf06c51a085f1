#include "game/components/forRocket/GravitationRocketComponent.h"

#include <gtest/gtest.h>

#include "game/components/forRocket/RocketFixture.h"

namespace velmorra {
namespace {

/// The rocket in space: the world pulls nothing, and only "gravity" acts on the rocket.
class SpaceGravityTest : public RocketFixture {
  public:
    SpaceGravityTest() {
        manager->setGravity({0.0, 0.0});
        RocketBuilder::createRocket();
    }
};

TEST_F(SpaceGravityTest, PullFadesAcrossTheFortyThousandPixelsAboveTheSky) {
    const GravitationRocketComponent gravity;
    EXPECT_EQ(gravity.minHeight, 60000);
    EXPECT_EQ(gravity.maxHeight, 100000);
    const std::pair<double, double> cases[] = {
        {59000, 0}, {60000, 0}, {62000, 0.95}, {80000, 0.5}, {99000, 0.025}, {100000, 0}, {150000, 0},
    };
    for (const auto& [height, k] : cases) {
        EXPECT_NEAR(gravity.factorAt(height), k, 1e-12) << height;
    }
}

// At the entry height of 62000 px the pull is 0.95 × 5 m/s², 142.5 px/s²: one step of 1/30 s adds
// 4.75 px/s downward, whatever the mass. The pull set after a step acts in the next one.
TEST_F(SpaceGravityTest, PullsTheRocketDownAtTheSameRateWhateverItsMass) {
    for (const double mass : {10.7, 25.0}) {
        platform::EntityRegistry::instance().destroy("Rocket");
        RocketBuilder::createRocket();
        rocket()->addComponent(std::make_shared<GravitationRocketComponent>(), "gravity");
        body()->setMass(mass);
        body()->setPosition({0, -62000});
        tick(2);
        EXPECT_NEAR(body()->linearVelocity().y, 4.75, 1e-3) << mass;
        tick();
        EXPECT_NEAR(body()->linearVelocity().y, 9.5, 1e-3) << mass;
        EXPECT_NEAR(body()->linearVelocity().x, 0, 1e-9);
    }

    body()->setPosition({0, -100000});
    tick();  // the pull set at 62000 px still acts in this step
    const double speed = body()->linearVelocity().y;
    tick(3);
    EXPECT_NEAR(body()->linearVelocity().y, speed, 1e-3) << "above the band nothing pulls";
}

}  // namespace
}  // namespace velmorra
