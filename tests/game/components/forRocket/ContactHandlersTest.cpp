/*
 * Checks the handlers that react when something touches the rocket: ground impact, obstacle
 * damage, shock, lightning and the stopping of drift. A handler is added to the touched body's
 * entity, and a hand-made collision event is sent to that entity, so speed, order of the bodies
 * and armour are exact. The results are read from the rocket's hit points, its "body" part, its
 * engine and the statistics. The last test lets the physics world make the contact itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "RocketHitFixture.h"
#include "game/Level.h"
#include "game/components/forRocket/AnimOnCollisionComponent.h"
#include "game/components/forRocket/DamaginComponent.h"
#include "game/components/forRocket/EngineComponent.h"
#include "game/components/forRocket/GroundDamagingComponent.h"
#include "game/components/forRocket/ObjectStoppintComponent.h"
#include "game/components/forRocket/ShockComponent.h"
#include "info/GameStatistic.h"
#include "info/unlocks/UnlockKeys.h"
#include "info/unlocks/UnlockManager.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/physics/CollisionEvent.h"
#include "platform/physics/NamedPolygoneCollisionShape.h"

namespace velmorra {
namespace {

using platform::Point;

/// The rocket as one named box "body" of 40 by 150 px, and one plain box that it touches.
class ContactHandlersTest : public RocketHitFixture {
  protected:
    // Without gravity, a body moves only as a test tells it to. The level is shared by all tests
    // and the impact test changes it, so it is set anew here.
    ContactHandlersTest() {
        manager->setGravity({0, 0});
        Level::instance().setLevel(Level::SKY);
        spatial = std::make_shared<platform::PhysicsBodyComponent>(manager);
        spatial->setSize({40, 150});
        spatial->setCollisionShapes(std::make_shared<platform::CollisionShapeList>(
            platform::CollisionShapeList{std::make_shared<platform::NamedPolygoneCollisionShape>(
                RocketBuilder::BODY, std::vector<Point>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})}));
        rocket->addComponent(spatial, "Spatial");
        thing = boxBody("thing", {0, 500}, {100, 20}, 0.0);
        givePart(RocketBuilder::BODY, 5, 100);
    }

    /// One new contact point between the rocket and `thing`, sent as the physics layer sends it.
    void touch(Point relativeVelocity = {}, bool rocketFirst = true) {
        // Shapes and bodies swap places together, so a handler sees a consistent pair whichever
        // side the rocket is on.
        platform::PhysShape* mine = spatial->body()->shapes().front().get();
        platform::PhysShape* its = thing->body()->shapes().front().get();
        platform::ContactPoint point;
        point.shapeA = rocketFirst ? mine : its;
        point.shapeB = rocketFirst ? its : mine;
        point.hasPoint = true;
        point.relativeVelocity = relativeVelocity;
        const auto& first = rocketFirst ? spatial : thing;
        const auto& second = rocketFirst ? thing : spatial;
        thing->entity()->send(
            platform::CollisionEvent(platform::CollisionEvent::COLLISION, first, second, point));
    }
    double stat(const char* variable) { return stats().getStatsByVariable(variable).front()->getValue(); }
    std::shared_ptr<EngineComponent> giveEngine() {
        auto engine = std::make_shared<EngineComponent>();
        rocket->addComponent(engine, "Engine");
        return engine;
    }

    std::shared_ptr<platform::PhysicsBodyComponent> spatial;
    std::shared_ptr<platform::PhysicsBodyComponent> thing;
};

TEST_F(ContactHandlersTest, GroundImpactCostsAFractionOfTheMaximum) {
    struct Case {
        const char* what;
        Point velocity;
        double rotation;
        double armor;
        const char* stage;
        double hpBefore;
        double hpAfter;
        double partLoss;
    };
    // Sideways speed counts a fifth: {100, 300} becomes {20, 300}, about 300.7, or 0.43 of 700.
    // Armour 10 takes off 0.1, the near-upright factor 0.7 leaves 0.231, and adding 0.07 gives
    // 0.301, so about 60 of 200 hit points are lost.
    const double worked = ((std::hypot(20.0, 300.0) / 700 - 0.1) * 0.7 + 0.07);
    const double upright71 = 71.0 / 700 * 0.7 + 0.07;
    // At 10 degrees the factor is 0.9, and at 30 degrees it is 1. The scaled share must exceed
    // 0.07 before anything is lost: 54 gives 0.069 and costs nothing, 55 gives 0.0707 and does.
    const double tilted55 = 55.0 / 700 * 0.9 + 0.07;
    // This share of 0.17 would cost 34 of 200 hit points. On Mars a survivable hit costs none,
    // while one that would kill leaves 2; the part wears by 0.17 either way.
    const double mars = 100.0 / 700 * 0.7 + 0.07;
    const std::vector<Case> cases = {
        {"worked example", {100, 300}, 2, 10, Level::SKY, 200, 200 - worked * 200, worked},
        {"rising", {0, -300}, 0, 0, Level::SKY, 200, 200, 0},
        {"slow upright", {0, 60}, 0, 0, Level::SKY, 200, 200, 0},
        {"upright at 70", {0, 70}, 0, 0, Level::SKY, 200, 200, 0},
        {"upright at 71", {0, 71}, 0, 0, Level::SKY, 200, 200 - upright71 * 200, upright71},
        {"tilted 10 at 54", {0, 54}, -10, 0, Level::SKY, 200, 200, 0},
        {"tilted 10 at 55", {0, 55}, 350, 0, Level::SKY, 200, 200 - tilted55 * 200, tilted55},
        {"tilted 30 at 50",
         {0, 50},
         30,
         0,
         Level::SKY,
         200,
         200 - (50.0 / 700 + 0.07) * 200,
         50.0 / 700 + 0.07},
        {"armour 50", {500, 340}, 0, 50, Level::SKY, 200, 200, 0},
        {"mars, survivable", {0, 100}, 0, 0, Level::MARS, 200, 200, mars},
        {"mars, lethal", {0, 100}, 0, 0, Level::MARS, 30, 2, mars},
        {"mars, nothing left", {0, 100}, 0, 0, Level::MARS, 2, 2, mars},
    };
    auto ground = thing->entity();
    ground->addComponent(std::make_shared<GroundDamagingComponent>(), "damaging");
    for (const Case& c : cases) {
        // A new component for each case, so that neither armour nor lost hit points carry over.
        rocket->removeComponent("HP");
        auto hp = giveHP(200, c.armor);
        // Only the current value drops; the maximum stays 200, and the loss is a fraction of that
        // maximum.
        hp->applyTrueDamage(200 - c.hpBefore);
        // Below every stage cap, so that only the hit itself moves the part.
        RocketBuilder::state().partsHP[RocketBuilder::BODY] = 10;
        Level::instance().setLevel(c.stage);
        spatial->setLinearVelocity(c.velocity);
        spatial->setRotation(c.rotation);
        // The contact's own velocity is zero here, so the damage can only come from the velocity
        // of the rocket's body.
        touch({}, false);
        // The engine keeps velocities in single precision.
        EXPECT_NEAR(hp->hp(), c.hpAfter, 1e-5) << c.what;
        EXPECT_NEAR(10 - partHP(RocketBuilder::BODY), c.partLoss, 1e-7) << c.what;
    }
}

TEST_F(ContactHandlersTest, HandlersIgnoreContactsWithoutTheRocket) {
    auto other = boxBody("crate", {0, -500}, {10, 10});
    auto ground = thing->entity();
    ground->addComponent(std::make_shared<GroundDamagingComponent>(), "damaging");
    ground->addComponent(std::make_shared<DamaginComponent>(3), "DD");
    auto hp = giveHP(100);
    // Fast enough to hurt if the ground handler read the rocket's speed without checking who
    // touched it. The contact's 30 at factor 3 would likewise cost 90 through the other handler.
    spatial->setLinearVelocity({0, 900});
    platform::ContactPoint point;
    point.shapeA = other->body()->shapes().front().get();
    point.shapeB = thing->body()->shapes().front().get();
    point.relativeVelocity = {30, 0};
    ground->send(platform::CollisionEvent(platform::CollisionEvent::COLLISION, other, thing, point));
    EXPECT_DOUBLE_EQ(hp->hp(), 100);
    EXPECT_DOUBLE_EQ(stat(GameStatistic::HIT), 0);

    ground->removeComponent("DD");
    ground->removeComponent("damaging");
    touch({30, 0});
    EXPECT_DOUBLE_EQ(hp->hp(), 100) << "removed handlers hear nothing";
}

TEST_F(ContactHandlersTest, ObstacleHitScalesWithContactSpeed) {
    auto dd = std::make_shared<DamaginComponent>(3);
    thing->entity()->addComponent(dd, "DD");
    auto hp = giveHP(100, 5);

    touch({6, 8});  // 10 m/s: 30 damage, 25 through the armour
    EXPECT_DOUBLE_EQ(hp->hp(), 75);
    EXPECT_DOUBLE_EQ(partHP(RocketBuilder::BODY), 70);
    EXPECT_DOUBLE_EQ(stat(GameStatistic::HIT), 1);

    touch({1.6, 0}, false);  // 4.8: all absorbed, still counted; the part takes it in full
    EXPECT_DOUBLE_EQ(hp->hp(), 75);
    EXPECT_DOUBLE_EQ(partHP(RocketBuilder::BODY), 65.2);
    EXPECT_DOUBLE_EQ(stat(GameStatistic::HIT), 2);

    touch({0.1, 0});  // 0.3: below the floor, not counted
    // With a factor of 0 even a contact at 30 m/s does no damage, so it is not counted as a hit
    // either.
    dd->damageMod = 0;
    touch({30, 0});
    EXPECT_DOUBLE_EQ(stat(GameStatistic::HIT), 2);
    EXPECT_DOUBLE_EQ(partHP(RocketBuilder::BODY), 65.2);

    rocket->removeComponent("HP");
    dd->damageMod = 1;
    // 20 m/s at factor 1 takes 20 from the part: 65.2 becomes 45.2.
    touch({20, 0});
    EXPECT_DOUBLE_EQ(partHP(RocketBuilder::BODY), 45.2) << "no hit points: the part still shows it";
}

TEST_F(ContactHandlersTest, ShockAndLightningNeedAnEngine) {
    thing->entity()->addComponent(std::make_shared<ShockComponent>(5), "Shock");
    auto hp = giveHP(100);
    touch();
    EXPECT_DOUBLE_EQ(hp->hp(), 100);

    auto engine = giveEngine();
    // Read before the touch, since the expected loss depends on it. The loss is cut to a whole
    // number: a product of 2.5 would cost 2.
    const double resist = engine->shock_resist();
    touch();
    EXPECT_DOUBLE_EQ(hp->hp(), 100 - std::trunc(5 * resist));
    EXPECT_GT(engine->shutdownTimer(), 0);
    EXPECT_FALSE(engine->isWorking());
}

TEST_F(ContactHandlersTest, LightningStrikesOnlyFromItsRestingFrame) {
    auto def = std::make_shared<platform::ClipDefinition>();
    def->frameCount = 10;
    auto cloudClip = std::make_shared<platform::MovieClip>(def, nullptr);
    // Frame 1 is the resting frame, the one from which a touch may strike.
    cloudClip->gotoAndStop(1);
    auto cloud = thing->entity();
    cloud->addComponent(std::make_shared<platform::DisplayObjectRenderer>(cloudClip), "Render");
    cloud->addComponent(std::make_shared<AnimOnCollisionComponent>(), "ancol");
    auto hp = giveHP(100);
    // This also gives the rocket its engine, so it has to come before the touches.
    const double strike = std::trunc(15 * 0.5 * giveEngine()->shock_resist());

    touch();
    touch();  // same physics step: the clip has not moved yet
    EXPECT_DOUBLE_EQ(hp->hp(), 100 - 2 * strike);
    EXPECT_DOUBLE_EQ(stat(GameStatistic::SHOCK), 2);
    EXPECT_FALSE(RocketInfo::info().unlocks->isLocked(UnlockKeys::UP_SHOCK));
    EXPECT_TRUE(cloudClip->isPlaying());

    cloudClip->gotoAndPlay(4);
    touch();
    EXPECT_DOUBLE_EQ(hp->hp(), 100 - 2 * strike) << "a playing strike passes";
}

TEST_F(ContactHandlersTest, GroundStopsTheDriftOfWhicheverBodyTouchesIt) {
    auto ground = thing->entity();
    ground->addComponent(std::make_shared<ObjectStoppintComponent>(), "objstop");
    for (bool rocketFirst : {true, false}) {
        // Added again in each pass, because the first touch has already removed it. A plain
        // component will do, as only the name "hmove" is checked.
        rocket->addComponent(std::make_shared<platform::Component>(), "hmove");
        touch({}, rocketFirst);
        EXPECT_FALSE(rocket->hasComponent("hmove")) << rocketFirst;
    }
}

/// The real road: a named shape falling onto a ground handler in the world.
TEST_F(ContactHandlersTest, FallingRocketIsHurtThroughTheWorldsContacts) {
    thing->entity()->addComponent(std::make_shared<GroundDamagingComponent>(), "damaging");
    auto hp = giveHP(200);
    // The rocket's lower edge is at 425 and the box's top at 490, so the 65 px gap closes in about
    // 0.11 s at 600 px/s.
    spatial->setPosition({0, 350});
    spatial->setLinearVelocity({0, 600});
    tick(20);
    // Only a loss is asserted, because the speed left at the moment of contact is up to the
    // physics engine.
    EXPECT_LT(hp->hp(), 200);
    EXPECT_LT(partHP(RocketBuilder::BODY), 100);
}

}  // namespace
}  // namespace velmorra
