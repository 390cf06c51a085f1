/*
 * Follows the rocket through its possible ends: break-up, explosion of the head, landing, and loss
 * in space. A break-up turns fins, engines and body into entities with their own mass and leaves
 * the head as the rocket, with hit points of its own. The head's explosion hides the rocket and
 * scatters debris. Explosion and landing both put a delayed result on the "game" entity, which the
 * fixtures create before the launch.
 */
#include "game/builders/RocketDestruction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "game/Level.h"
#include "game/components/forObjects/ListeningChallenge.h"
#include "game/components/forRocket/HPComponent.h"
#include "game/components/forRocket/RocketFixture.h"
#include "game/events/GameEvent.h"
#include "info/challenges/ChallengesManager.h"
#include "info/parts/BasePart.h"
#include "info/parts/PartStats.h"

namespace velmorra {
namespace {

using platform::PhysicsBodyComponent;

class RocketDestructionTest : public RocketFixture {
  protected:
    RocketDestructionTest() {
        game = platform::Entity::create();
        game->initialize("game");
        launch();
        tick();
    }
    // Parts that fell off are found by name as entities of their own. The result is null while no
    // such entity exists.
    static std::shared_ptr<PhysicsBodyComponent> bodyOf(const std::string& entity) {
        return platform::lookup<PhysicsBodyComponent>(entity, "Spatial");
    }
    // The mass expected of a loose part, a thousandth of its weight but at least 1. A weight of
    // 3000 at fraction 0.5 gives 1.5, while 1000 would give 0.5 and is raised to 1.
    static double share(const std::shared_ptr<BasePart>& part, double fraction) {
        return std::max(1.0, part->getStat(PartStats::WEIGHT) * fraction / 1000.0);
    }
    std::shared_ptr<platform::Entity> game;
};

TEST_F(RocketDestructionTest, SelfDestructionBreaksUpThenBlowsTheHeadAtTheNextTick) {
    const auto hp = part<HPComponent>("HP");
    RocketDestruction::fullRocketDestroy();

    // The head starts afresh with half of its own hit points as the maximum, cut to a whole
    // number, and with half of that left. From 251 this makes a maximum of 125 and 62.5 remaining.
    const double headMax = std::trunc(parts().head()->getStat(PartStats::HP) * 0.5);
    EXPECT_DOUBLE_EQ(hp->maxHP(), headMax);
    EXPECT_DOUBLE_EQ(hp->hp(), headMax / 2);
    EXPECT_TRUE(RocketBuilder::state().bodyDetached);
    const double k = parts().getStat(PartStats::WEIGHT_MOD, 1.0);
    for (const char* fin : {RocketBuilder::FIN_L, RocketBuilder::FIN_R, RocketBuilder::FIN_M}) {
        ASSERT_NE(bodyOf(fin), nullptr) << fin;
        EXPECT_NEAR(bodyOf(fin)->mass(), share(parts().fins(), 0.5 * k), 1e-5) << fin;
    }
    for (const char* engine : {RocketBuilder::ENGINE_L, RocketBuilder::ENGINE_R}) {
        ASSERT_NE(bodyOf(engine), nullptr) << engine;
        EXPECT_NEAR(bodyOf(engine)->mass(), share(parts().engines(), 0.5 * k), 1e-5);
    }
    ASSERT_NE(bodyOf(RocketBuilder::BODY), nullptr);
    EXPECT_NEAR(bodyOf(RocketBuilder::BODY)->mass(), share(parts().body(), k), 1e-5);
    // The head stays the rocket's own body, and its mass is expected without the lower limit of 1
    // that share() applies to loose parts.
    EXPECT_NEAR(body()->mass(), parts().head()->getStat(PartStats::WEIGHT) * k / 1000, 1e-5);
    EXPECT_EQ(body()->collisionShapes()->size(), 1U) << "the head alone";
    EXPECT_FALSE(RocketBuilder::state().headDestroyed);
    EXPECT_EQ(bodyOf("debris_0"), nullptr);

    tick();
    EXPECT_TRUE(RocketBuilder::state().headDestroyed);
    for (int i = 0; i < RocketDestruction::DEBRIS_COUNT; ++i) {
        EXPECT_NE(bodyOf("debris_" + std::to_string(i)), nullptr) << i;
    }
    EXPECT_FALSE(rocket()->hasComponent("HP"));
    EXPECT_FALSE(rocket()->hasComponent("Controller"));
    EXPECT_TRUE(game->hasComponent("res_delay"));
    EXPECT_TRUE(body()->collisionShapes()->empty()) << "hidden: a shapeless point";
    EXPECT_FALSE(body()->canMove());
}

/// A rocket flown in a challenge that weakens it.
class WeakenedRocketTest : public RocketFixture {
  protected:
    WeakenedRocketTest() {
        auto challenge = std::make_shared<ListeningChallenge>();
        challenge->_decreaseHP = true;
        // The challenge is selected before launch(), so the rocket is under it from the start.
        RocketInfo::info().challenges->setSelected(challenge);
        platform::Entity::create()->initialize("game");
        launch();
    }
};

TEST_F(WeakenedRocketTest, TheHeadKeepsATenthOfItsHitPointsAfterTheBreakUp) {
    const auto hp = part<HPComponent>("HP");
    RocketDestruction::onRocketDestroyed();
    // A real division of the head's half: 125 would give 12.5.
    const double headMax = std::trunc(parts().head()->getStat(PartStats::HP) * 0.5) / 10;
    EXPECT_DOUBLE_EQ(hp->maxHP(), headMax);
    // The tenth applies to the maximum, and the head again begins with half of it: 12.5 would
    // leave 6.25.
    EXPECT_DOUBLE_EQ(hp->hp(), headMax / 2);
}

TEST_F(RocketDestructionTest, HeadDestroyedAfterTheBreakUpBlowsAtOnce) {
    RocketDestruction::onRocketDestroyed();
    // No tick lies between the two calls. With the body already detached there is nothing left to
    // break up, so this call goes straight on to the head.
    RocketDestruction::fullRocketDestroy();
    EXPECT_TRUE(RocketBuilder::state().headDestroyed);
    EXPECT_NE(bodyOf("debris_9"), nullptr);
}

TEST_F(RocketDestructionTest, LandingWithHitPointsLeftLeadsToTheResult) {
    const auto hp = part<HPComponent>("HP");
    // Takes a quarter off first, so that the check for three quarters can tell untouched hit
    // points from ones that landing filled up or reset.
    hp->applyTrueDamage(hp->maxHP() * 0.25);
    RocketDestruction::onLanding();
    EXPECT_FALSE(RocketBuilder::state().started);
    EXPECT_FALSE(rocket()->hasComponent("Engine"));
    EXPECT_FALSE(rocket()->hasComponent("Controller"));
    EXPECT_TRUE(rocket()->hasComponent("HP")) << "the result reads what is left";
    EXPECT_DOUBLE_EQ(hp->hp(), hp->maxHP() * 0.75);
    EXPECT_TRUE(game->hasComponent("res_delay"));
    EXPECT_EQ(RocketBuilder::state().headImg, nullptr);
    EXPECT_TRUE(RocketBuilder::state().partsShapes->empty());
}

TEST_F(RocketDestructionTest, LandingAboveTheMartianGroundIsAPlainResult) {
    Level::instance().setLevel(Level::MARS);
    // Negative y is up, so the rocket is above the origin when it lands.
    body()->setPosition({0, -250});
    RocketDestruction::onLanding();
    EXPECT_FALSE(game->hasComponent("comics"));
    EXPECT_TRUE(game->hasComponent("res_delay"));
}

TEST_F(RocketDestructionTest, APendingResultIsNeverReplaced) {
    // An empty component is enough, since it is the name "result" that holds back a new one.
    game->addComponent(std::make_shared<platform::Component>(), "result");
    RocketDestruction::onLanding();
    EXPECT_FALSE(game->hasComponent("res_delay"));
    // The controls are taken away even so, but the flight is not marked as ended: a pending result
    // stops the landing part way.
    EXPECT_TRUE(RocketBuilder::state().started);
    EXPECT_FALSE(rocket()->hasComponent("Controller"));
}

TEST_F(RocketDestructionTest, LostInSpaceHidesAndClearsTheRocket) {
    RocketDestruction::hideRocket();
    RocketDestruction::clearRocket();
    EXPECT_FALSE(body()->canMove());
    EXPECT_FALSE(body()->canRotate());
    EXPECT_TRUE(body()->collisionShapes()->empty());
    EXPECT_FALSE(rocket()->hasListeners(GameEvent::DESTOYED));
    EXPECT_FALSE(rocket()->hasListeners(GameEvent::FUEL_OVER));
    EXPECT_TRUE(RocketBuilder::state().separateShapesByName.empty());
    RocketDestruction::disassembleRocket();  // finds no clips: changes nothing that is gone
    // Taking the rocket apart would normally create this entity. Its absence shows that a cleared
    // rocket sheds no parts.
    EXPECT_EQ(bodyOf(RocketBuilder::BODY), nullptr);
}

}  // namespace
}  // namespace velmorra
