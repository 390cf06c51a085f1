/*
 * Checks that smoke emitters are made for the engine and the boosters, sit at their flames and run
 * only when they should. A test assembles the rocket first and then adds the component to it,
 * since the smoke is looked up by flame name on the rocket entity. Engine smoke is followed
 * through ignition, switching off, space and removal; booster smoke through a move of its picture.
 */
#include "game/components/forRocket/FireParticles.h"

#include <gtest/gtest.h>

#include "game/builders/GameBuilder.h"
#include "game/components/forRocket/BoosterComponent.h"
#include "game/components/forRocket/EngineComponent.h"
#include "game/components/forRocket/RocketFixture.h"
#include "platform/display/MovieClip.h"
#include "settings/GameSettings.h"
#include "support/particle/ParticlesRenderer.h"
#include "support/particle/PointParticleEmitter.h"

namespace velmorra {
namespace {

class FireParticlesTest : public RocketFixture {
  public:
    // Runs before the test body, so smoke is on unless the test turns it off before adding its
    // component.
    FireParticlesTest() { GameSettings::setParticlesOn(true); }

    // Looks at emitter 0 alone and needs the named renderer to be on the rocket already.
    static bool running(const char* name) { return part<ParticlesRenderer>(name)->getEmiter(0)->active(); }
    static void expectOffset(const char* name, platform::Point expected) {
        const auto smoke = part<ParticlesRenderer>(name);
        ASSERT_TRUE(smoke) << name;
        EXPECT_NEAR(smoke->emitterOffset().x, expected.x, 1e-9) << name;
        EXPECT_NEAR(smoke->emitterOffset().y, expected.y, 1e-9) << name;
    }
};

// The default stack spans -47..103 in the art, so centring moves every part by -0.4 × 150 + 47 = -13.
// The body's flame hangs at y 101 and the engine pods' at (±16, 68 + 27); a cold flame has no height.
TEST_F(FireParticlesTest, EngineSmokeSitsAtItsFlamesAndRunsOnlyWhileBurningOutsideSpace) {
    RocketBuilder::createRocket();
    auto engine = std::make_shared<EngineComponent>();
    rocket()->addComponent(engine, "Engine");
    ASSERT_EQ(engine->particles().renderers().size(), 3u);
    // With the shift of -13: 101 - 13 = 88 for the body, 68 + 27 - 13 = 82 for the pods.
    expectOffset("bodyFire", {0, 88});
    expectOffset("engFireL", {-16, 82});
    expectOffset("engFireR", {16, 82});
    EXPECT_FALSE(running("bodyFire"));

    engine->controllOn();
    // Control alone leaves a cold engine unlit; this tick ignites it and starts the smoke.
    engine->onTick(0);
    EXPECT_TRUE(running("bodyFire"));
    EXPECT_TRUE(running("engFireR"));
    engine->controllOff();
    EXPECT_FALSE(running("engFireL"));
    FlightStage::set(FlightStage::SPACE);
    // The engine has burned before, so it relights inside this call and no tick is needed.
    engine->controllOn();
    EXPECT_TRUE(engine->isWorking());
    EXPECT_FALSE(running("bodyFire")) << "no smoke in space";

    rocket()->removeComponent("Engine");
    ASSERT_TRUE(GameBuilder::state().particles);
    EXPECT_EQ(GameBuilder::state().particles->size(), 3u);
    EXPECT_TRUE(part<ParticlesRenderer>("bodyFire")) << "the renderers stay on the rocket";
    EXPECT_FALSE(running("bodyFire"));
}

TEST_F(FireParticlesTest, NoSmokeWhenParticlesAreOff) {
    // Must come before addComponent, or the renderers would already be made.
    GameSettings::setParticlesOn(false);
    RocketBuilder::createRocket();
    auto engine = std::make_shared<EngineComponent>();
    rocket()->addComponent(engine, "Engine");
    EXPECT_TRUE(engine->particles().renderers().empty());
    EXPECT_FALSE(rocket()->hasComponent("bodyFire"));
}

// The default parts include the basic boosters. They stand at x ±23 beside the head with their flames at y 1,
// and the smoke starts at a flame's tip.
TEST_F(FireParticlesTest, BoosterSmokeFollowsTheirPictureWhenItMoves) {
    RocketBuilder::createRocket();
    auto boosters = std::make_shared<BoosterComponent>();
    rocket()->addComponent(boosters, "Boosters");
    ASSERT_EQ(boosters->particles().renderers().size(), 2u);
    expectOffset("boostFireL", {-23, -12});
    expectOffset("boostFireR", {23, -12});

    // The move of +10, -5 carries over to both offsets: -23 + 10 = -13 and -12 - 5 = -17.
    const auto& picture = RocketBuilder::state().boostersImg;
    picture->setPosition(picture->x() + 10, picture->y() - 5);
    boosters->updateParticlesPosition();
    expectOffset("boostFireL", {-13, -17});
    expectOffset("boostFireR", {33, -17});
}

}  // namespace
}  // namespace velmorra
