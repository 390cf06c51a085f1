/*
 * Checks handlers that act on a single rocket hit and are then spent. A plain box carries three
 * UFO handlers; the results of a touch are read before any tick, except for the destruction, which
 * waits by name in the destroyer's queue until the next one. The last test covers race markers,
 * which shift the engine's power for a number of ticks and then let it return to its base.
 */
#include <gtest/gtest.h>

#include "game/WorldFixture.h"
#include "game/components/forObjects/OnHitDestroyUFOComponent.h"
#include "game/components/forObjects/SendOnceOnHitComponent.h"
#include "game/components/forObjects/SpeedRaceBonusComponent.h"
#include "game/components/forObjects/UFOHitOnceComponent.h"
#include "game/components/forRocket/BuffsComponent.h"
#include "game/components/forRocket/EngineComponent.h"
#include "info/GameStatistic.h"

namespace velmorra {
namespace {

using platform::Point;

/// A UFO: a plain box with the UFO handlers in the factory's order.
class OnceOnHitTest : public WorldFixture {
  protected:
    OnceOnHitTest() {
        ufoBody = boxBody("obst7", {0, -300}, {60, 30});
        ufo = ufoBody->entity();
        ufo->addComponent(std::make_shared<SendOnceOnHitComponent>(GameStatistic::UFO_HIT), "ufohit");
        ufo->addComponent(std::make_shared<UFOHitOnceComponent>(12), "ufoRew");
        ufo->addComponent(std::make_shared<OnHitDestroyUFOComponent>(), "onHitDestr");
    }
    /// A contact between the UFO and something that is not the rocket.
    void bump() {
        // The rock stands clear of the UFO and no step is run: the event is built by hand from the
        // first shape of each body and sent straight to the UFO.
        auto other = boxBody("rock", {200, -300}, {10, 10});
        platform::ContactPoint point;
        point.shapeA = other->body()->shapes().front().get();
        point.shapeB = ufoBody->body()->shapes().front().get();
        ufo->send(platform::CollisionEvent(platform::CollisionEvent::COLLISION, other, ufoBody, point));
    }

    std::shared_ptr<platform::PhysicsBodyComponent> ufoBody;
    std::shared_ptr<platform::Entity> ufo;
};

TEST_F(OnceOnHitTest, UFOActsOnceForTwoShapesInOneStep) {
    bump();
    EXPECT_DOUBLE_EQ(stat(GameStatistic::UFO_HIT), 0) << "only a rocket part counts";
    EXPECT_TRUE(ufo->hasComponent("ufohit"));

    // No tick runs between the two touches, so the second arrives while the UFO still exists.
    // Statistics that stay at 1 and a single queue entry show that the first touch spent the
    // handlers.
    touch(ufo);
    touch(ufo);
    EXPECT_DOUBLE_EQ(stat(GameStatistic::UFO_HIT), 1);
    EXPECT_DOUBLE_EQ(stat(GameStatistic::UFO_DESTR), 1);
    EXPECT_EQ(destroyer->entities, (std::vector<std::string>{"obst7"}));
    for (const char* once : {"ufohit", "ufoRew", "onHitDestr"}) {
        EXPECT_FALSE(ufo->hasComponent(once)) << once;
    }
    tick();
    EXPECT_TRUE(ufo->isDestroyed()) << "the destroyer takes it at its next tick";
    EXPECT_FALSE(find("obst7"));
}

TEST_F(OnceOnHitTest, UFORewardReadsThePartsAtTheHit) {
    // No installed part pays for UFOs: the hit pays 0 and still spends the handler.
    const double before = stat(GameStatistic::MONEY_FOR_MISC);
    touch(ufo);
    EXPECT_DOUBLE_EQ(stat(GameStatistic::MONEY_FOR_MISC), before);
    EXPECT_FALSE(ufo->hasComponent("ufoRew"));
}

TEST_F(OnceOnHitTest, RaceMarkersChangeTheEnginesPowerForAWhile) {
    auto engine = std::make_shared<EngineComponent>();
    rocket->addComponent(engine, "Engine");
    rocket->addComponent(std::make_shared<BuffsComponent>(), "buffs");
    // Read before any marker is touched; each case must come back to this value, so the next one
    // starts from it too.
    const double base = engine->power();
    struct Case {
        std::int32_t type;
        double change;
        int ticks;
    };
    // Type 7 is neither speed-up nor speed-down: it leaves the power alone, yet its marker is
    // destroyed like the others.
    for (const Case c : {Case{SpeedRaceBonusComponent::SPEED_UP, 15, 150},
                         Case{SpeedRaceBonusComponent::SPEED_DOWN, -20, 30}, Case{7, 0, 0}}) {
        auto marker = boxBody("vbonus" + std::to_string(c.type), {0, -600}, {20, 20})->entity();
        auto bonus = std::make_shared<SpeedRaceBonusComponent>();
        bonus->type = c.type;
        marker->addComponent(bonus, "bonus");
        touch(marker);
        EXPECT_DOUBLE_EQ(engine->power(), base + c.change) << c.type;
        // For 150 ticks, the change must still hold after 149 and be gone after 151.
        tick(c.ticks - 1);
        EXPECT_DOUBLE_EQ(engine->power(), base + c.change) << c.type << " before its last tick";
        tick(2);
        EXPECT_DOUBLE_EQ(engine->power(), base) << c.type;
        EXPECT_TRUE(marker->isDestroyed()) << c.type;
    }
}

}  // namespace
}  // namespace velmorra
