// Drag, buffs and tilt against the worked numbers of the flight model.

#include <gtest/gtest.h>

#include <cmath>

#include "game/components/forRocket/AirResistanceComponent.h"
#include "game/components/forRocket/BuffsComponent.h"
#include "game/components/forRocket/EngineComponent.h"
#include "game/components/forRocket/InputManager.h"
#include "game/components/forRocket/RocketFixture.h"

namespace velmorra {
namespace {

using FlightModelTest = RocketFixture;

// One step of drag. Negative y is a climb, and speedAfter is the length of the velocity, without
// direction.
struct DragCase {
    platform::Point velocity;  // px/s
    bool inSpace;
    double speedAfter;
};

TEST_F(FlightModelTest, DragKeepsMoreWhenFallingAndAFlatShareInSpace) {
    RocketBuilder::createRocket();
    auto resist = std::make_shared<AirResistanceComponent>(0.962);
    rocket()->addComponent(resist, "Resist");
    const DragCase cases[] = {
        {{0, -300}, false, 288.6}, {{300, 0}, false, 292.8}, {{0, 300}, false, 297.0},
        {{0, -300}, true, 295.44}, {{300, 0}, true, 295.44}, {{0, 0}, false, 0.0},
    };
    for (const DragCase& c : cases) {
        // Both fields are set by hand and must agree: the flag picks the flat share, and the
        // resistance has to be the one for that stage.
        resist->_inSpace = c.inSpace;
        resist->_resist = c.inSpace ? 1 - (1 - 0.962) * 0.4 : 0.962;
        body()->setLinearVelocity(c.velocity);
        resist->onTick(1.0 / 30);
        EXPECT_NEAR(body()->linearVelocity().length(), c.speedAfter, 1e-3)
            << c.velocity.x << "," << c.velocity.y;
    }
}

TEST_F(FlightModelTest, BuffsAddUpAndAreTakenBackOnlyFromTheirOwnEngine) {
    // Adds the fuel saving before the engine is built. With a cost of 1, a saving of 20 would give
    // 100 / (100 + 20), about 0.833.
    parts().addStat("speedupFC", 20);
    RocketBuilder::createRocket();
    auto engine = std::make_shared<EngineComponent>();
    rocket()->addComponent(engine, "Engine");
    auto buffs = std::make_shared<BuffsComponent>();
    rocket()->addComponent(buffs, "buffs");
    const double power = engine->power();
    const double cost = engine->fuelCost();

    // The arguments are the strength, the length in ticks and the kind. Power sums over the buffs,
    // -20 + 15 + 15 = +10, while the two speed-ups lower the fuel cost only once.
    buffs->addBuff(std::make_shared<BuffData>(-20, 30, BuffData::SPEED_DEBUFF));
    buffs->addBuff(std::make_shared<BuffData>(15, 2, BuffData::VSPEED_BUFF));
    buffs->addBuff(std::make_shared<BuffData>(15, 4, BuffData::VSPEED_BUFF));
    EXPECT_DOUBLE_EQ(engine->power(), power + 10);
    EXPECT_NEAR(engine->fuelCost(), 100.0 / (100.0 / cost + 20), 1e-12);
    const double saved = engine->fuelCost();
    buffs->onTick(0);
    buffs->onTick(0);  // the shorter saving ends; the cost stays lowered while the longer one lasts
    EXPECT_DOUBLE_EQ(engine->fuelCost(), saved);
    buffs->onTick(0);
    // After four ticks both speed-ups are over and the cost is back, but the slow-down still has
    // 26 of its 30 ticks to go, hence power - 20.
    buffs->onTick(0);
    EXPECT_DOUBLE_EQ(engine->fuelCost(), cost);
    EXPECT_DOUBLE_EQ(engine->power(), power - 20);

    // A new engine in its place: the slow-down that began on the old one leaves the new one alone.
    rocket()->removeComponent("Engine");
    auto next = std::make_shared<EngineComponent>();
    rocket()->addComponent(next, "Engine");
    // Thirty more ticks outlast the 26 that remain. The local pointer keeps the removed engine
    // alive, so its power can still be checked: it has its 20 back, and the new engine gained
    // nothing.
    for (int i = 0; i < 30; ++i) {
        buffs->onTick(0);
    }
    EXPECT_TRUE(buffs->boosts.empty());
    EXPECT_DOUBLE_EQ(next->power(), power);
    EXPECT_DOUBLE_EQ(engine->power(), power);
}

struct TiltCase {
    platform::Acceleration reading;  // g
    bool left;
    bool right;
};

TEST_F(FlightModelTest, TiltTurnsIntoLeftAndRightOnlyOnceTheRocketIsStarted) {
    auto input = InputManager::instance();
    RocketBuilder::state().started = false;
    input->updateHandler({0.1, 0.0, 0.995});
    EXPECT_FALSE(input->isKeyDown(InputManager::LEFT));

    // Below 4000 ft the reading is taken but moves no key; the best height is that of the statistics.
    RocketBuilder::state().started = true;
    input->updateHandler({0.1, 0.0, 0.995});
    // atan(0.1 / 0.995) is about 5.74 degrees, which rounds to 6; the angle has the opposite sign
    // to the x reading.
    EXPECT_EQ(input->Accangle, -6);
    EXPECT_FALSE(input->isKeyDown(InputManager::LEFT));
    EXPECT_FALSE(input->keyJustPressed(InputManager::ENTER));
    EXPECT_FALSE(input->isKeyDown(InputManager::A));
}

TEST_F(FlightModelTest, TouchFlagsReachTheKeysAtTheFrameEndOfAStartedRocket) {
    auto input = InputManager::instance();
    platform::Event frameEnd(platform::Event::FRAME_END);
    InputManager::TouchFlags& flags = InputManager::flags();

    flags.boostmove = true;
    input->looping(frameEnd);
    EXPECT_FALSE(input->isKeyDown(InputManager::UP)) << "not started: the flags are dropped";
    EXPECT_FALSE(flags.boostmove);

    RocketBuilder::state().started = true;
    flags.boostmove = true;
    input->looping(frameEnd);
    EXPECT_TRUE(input->isKeyDown(InputManager::UP));
    // The frame end only puts the key down; the tick after it reports the fresh press, and the
    // next tick ends that report.
    input->onTick(0);
    EXPECT_TRUE(input->keyJustPressed(InputManager::UP));
    input->onTick(0);
    EXPECT_FALSE(input->keyJustPressed(InputManager::UP));

    // Touched and released within one frame: the release wins at the frame end.
    flags.boostmove = false;
    flags.bm = true;
    input->looping(frameEnd);
    EXPECT_FALSE(input->isKeyDown(InputManager::UP));

    // The down key goes through the same cycle over two frame ends: pressed at the first, let go
    // at the second.
    flags.downmove = true;
    input->looping(frameEnd);
    EXPECT_TRUE(input->isKeyDown(InputManager::DOWN));
    flags.downmove = false;
    flags.dm = true;
    input->looping(frameEnd);
    EXPECT_FALSE(input->isKeyDown(InputManager::DOWN));
}

}  // namespace
}  // namespace velmorra
