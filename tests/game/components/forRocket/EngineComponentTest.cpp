#include "game/components/forRocket/EngineComponent.h"

#include <gtest/gtest.h>

#include <string>

#include "game/components/forRocket/RocketFixture.h"
#include "game/events/GameEvent.h"
#include "platform/core/Numbers.h"

namespace velmorra {
namespace {

using EngineTest = RocketFixture;

/// Ticks until the rocket's "fuel_over", counted from the start; 0 when it never comes.
/// `speed` gets the climbing speed at that moment, px/s.
int ticksToFuelOver(int limit, double* speed = nullptr) {
    int ticks = 0;
    int over = 0;
    auto listener = std::make_shared<int>(0);
    RocketFixture::rocket()->addListener(GameEvent::FUEL_OVER, listener, listener.get(),
                                         [&](const platform::EntityEvent&) {
                                             over = ticks + 1;
                                             if (speed != nullptr) {
                                                 *speed = -RocketFixture::body()->linearVelocity().y;
                                             }
                                         });
    while (over == 0 && ticks < limit) {
        RocketFixture::tick();
        ++ticks;
    }
    return over;
}

// The default rocket (mass 10.7, power 150, 770 fuel) standing on the pad: the first engine tick only
// ignites, and the pad holds it until the thrust outweighs gravity. Reckoned tick by tick: it climbs
// 2745.56 px and burns out in engine tick 771, which from a 150 px stack (origin at y = 178) is the
// altitude int(195 - y) = 2762.
TEST_F(EngineTest, DefaultRocketBurnsOutInItsEngineTick771After2745pxOfClimb) {
    addPad();
    settleOnPad();
    RocketBuilder::startRocket();
    EXPECT_NEAR(body()->mass(), 10.7, 1e-6);
    const double startY = body()->position().y;
    const auto engine = part<EngineComponent>("Engine");
    EXPECT_EQ(ticksToFuelOver(2000), 771);
    EXPECT_NEAR(startY - body()->position().y, 2745.56, 1.0);
    EXPECT_EQ(platform::toInt32(195 - body()->position().y), 2762);
    EXPECT_FALSE(engine->isWorking());
    EXPECT_EQ(engine->fuel(), 0.0);
}

struct FlightCase {
    const char* name;
    const char* stat;
    double added;
    const char* stat2;
    double added2;
    double mass;
    int burnoutTick;
    double climb;  // px
    double speed;  // px/s at burnout
};

// Reckoned tick by tick from the flight formulas (step, then thrust for the next step, then drag).
const FlightCase kFlights[] = {
    {"default", nullptr, 0, nullptr, 0, 10.7, 771, 2745.56, 110.755},
    {"power 200", "power", 50, nullptr, 0, 10.7, 771, 5793.95, 233.726},
    {"power 250, 5000 heavier", "power", 100, "weight", 5000, 15.7, 771, 3988.21, 160.883},
    {"air_resist total 50", "air_resist", 50, nullptr, 0, 10.7, 771, 3597.53, 146.815},
    // The parts already give a "fuel_cost" total of 10 (700 units last 770 ticks); 35 makes it 945.
    {"fuel_cost total 35", "fuel_cost", 25, nullptr, 0, 10.7, 946, 3391.63, 110.755},
};

TEST_F(EngineTest, RocketsFollowTheFlightFormulasWithinOnePercent) {
    for (const FlightCase& flight : kFlights) {
        SCOPED_TRACE(flight.name);
        platform::EntityRegistry::instance().destroy("Rocket");
        platform::EntityRegistry::instance().destroy("Lancher");
        if (flight.stat != nullptr) {
            parts().addStat(flight.stat, flight.added);
        }
        if (flight.stat2 != nullptr) {
            parts().addStat(flight.stat2, flight.added2);
        }
        addPad();
        settleOnPad();
        RocketBuilder::startRocket();
        EXPECT_NEAR(body()->mass(), flight.mass, 1e-5);
        const double startY = body()->position().y;
        double speed = 0.0;
        EXPECT_EQ(ticksToFuelOver(3000, &speed), flight.burnoutTick);
        EXPECT_NEAR(startY - body()->position().y, flight.climb, flight.climb * 0.01);
        EXPECT_NEAR(speed, flight.speed, flight.speed * 0.01);
        if (flight.stat != nullptr) {
            parts().addStat(flight.stat, -flight.added);
        }
        if (flight.stat2 != nullptr) {
            parts().addStat(flight.stat2, -flight.added2);
        }
    }
}

/// One engine tick on its own, told by its fuel: 'i' ignites without burning, 'B' burns, '-' is off.
char engineTick(EngineComponent& engine) {
    const bool wasWorking = engine.isWorking();
    const double before = engine.fuel();
    engine.onTick(0);
    if (engine.fuel() < before) {
        return 'B';
    }
    return !wasWorking && engine.isWorking() ? 'i' : '-';
}

std::string engineTicks(EngineComponent& engine, int count) {
    std::string ticks;
    for (int i = 0; i < count; ++i) {
        ticks += engineTick(engine);
    }
    return ticks;
}

TEST_F(EngineTest, ShockShutdownCountsDownThenReignitesATickBeforeThrust) {
    parts().addStat("shock_resist", 10 - parts().getStat("shock_resist"));
    launch();
    const auto engine = part<EngineComponent>("Engine");
    ASSERT_DOUBLE_EQ(engine->shock_resist(), 100.0 / 110);
    engine->controllOn();
    EXPECT_FALSE(engine->isWorking()) << "a cold engine ignites in its tick, not in the call";
    EXPECT_EQ(engineTicks(*engine, 2), "iB");

    engine->turnOffByTimer(15);  // int(15 * 100 / 110) = 13 ticks
    EXPECT_FALSE(engine->isWorking());
    EXPECT_EQ(engineTicks(*engine, 15), std::string(13, '-') + "iB");

    engine->turnOffByTimer(15);
    engineTick(*engine);
    engine->turnOffByTimer(5);
    EXPECT_EQ(engine->shutdownTimer(), 12) << "a shorter shock leaves the longer shutdown";
    engineTicks(*engine, 14);

    engine->turnOffByTimer(0);
    EXPECT_FALSE(engine->isWorking());
    EXPECT_EQ(engineTicks(*engine, 2), "iB") << "a shock of no length still costs one tick";

    engine->controllOff();
    engine->controllOn();
    EXPECT_TRUE(engine->isWorking()) << "a running engine relights inside the controller's call";
    EXPECT_EQ(engineTick(*engine), 'B');
}

TEST_F(EngineTest, SpeedCapActsOnlyOnBurningTicksAndSpaceBurnsHalf) {
    launch();
    const auto engine = part<EngineComponent>("Engine");
    engine->controllOn();
    engine->onTick(0);
    ASSERT_TRUE(engine->isWorking());
    body()->setLinearVelocity({1000, -1000});
    engine->onTick(0);
    EXPECT_NEAR(body()->linearVelocity().x, 883.883, 1e-2);
    EXPECT_NEAR(body()->linearVelocity().y, -883.883, 1e-2);

    engine->controllOff();
    body()->setLinearVelocity({1000, -1000});
    engine->onTick(0);
    EXPECT_NEAR(body()->linearVelocity().x, 1000, 1e-2) << "no thrust, no cap";

    engine->controllOn();
    FlightStage::set(FlightStage::SPACE);
    const double before = engine->fuel();
    engine->onTick(0);
    EXPECT_NEAR(before - engine->fuel(), engine->fuelCost() * 0.5, 1e-9);

    engine->setFuel(engine->maxFuel() + 500.0);
    EXPECT_EQ(engine->fuel(), engine->maxFuel());
    engine->setFuel(-3);
    EXPECT_EQ(engine->fuel(), -3) << "the tank has no floor";
}

}  // namespace
}  // namespace velmorra
