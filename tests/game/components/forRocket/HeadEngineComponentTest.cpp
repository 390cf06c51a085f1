#include "game/components/forRocket/HeadEngineComponent.h"

#include <gtest/gtest.h>

#include "game/components/forRocket/ChangingEnginesComponent.h"
#include "game/components/forRocket/FlightStage.h"
#include "game/components/forRocket/RocketFixture.h"
#include "game/components/forRocket/TempEngineComponent.h"
#include "platform/display/MovieClip.h"
#include "settings/GameSettings.h"
#include "support/particle/ParticlesRenderer.h"
#include "support/particle/PointParticleEmitter.h"

namespace velmorra {
namespace {

/// The default profile, with no shock resistance from its upgrades.
class HeadEngineTest : public RocketFixture {
  public:
    // Adding the negative of the total brings the stat to 0, so a case that adds 10 gets exactly
    // 100 / 110.
    HeadEngineTest() { parts().addStat("shock_resist", -parts().getStat("shock_resist")); }
};

// A null stat means the plain profile. The other values are what the engines must report while the
// added amount is in place.
struct StatCase {
    const char* name;
    const char* stat;
    double added;
    double headCost, headSpaceCost, tempShockResist, headShockResist, headSaving;
};

// The basic head gives "h_power" 65 and "h_fuel" 500: a stand-in of power 97.5 with 1000000 units,
// and a head engine of power 65 with 500 units at 1 per tick.
TEST_F(HeadEngineTest, EachKindTakesTheHeadsStats) {
    const StatCase cases[] = {
        {"basic", nullptr, 0, 1, 0.5, 0, 1, 0},
        {"space_cost 20", "space_cost", 20, 1, 0.5 * 100 / 120, 0, 1, 0},
        {"shock_resist 10", "shock_resist", 10, 1, 0.5, 100.0 / 110, 100.0 / 110, 0},
        {"speedupFC 20", "speedupFC", 20, 1, 0.5, 0, 1, 1 - 100.0 / 120},
    };
    for (const StatCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stat != nullptr) {
            // Has to be in place before the two engines are built below, as they take their stats
            // on construction.
            parts().addStat(c.stat, c.added);
        }
        const TempEngineComponent temp;
        EXPECT_EQ(temp.maxFuel(), 1000000);
        EXPECT_DOUBLE_EQ(temp.fuel(), 1000000);
        EXPECT_DOUBLE_EQ(temp.power(), 97.5);
        EXPECT_DOUBLE_EQ(temp.fuelCost(), 1);
        EXPECT_DOUBLE_EQ(temp.spaceCost(), 0.5);
        EXPECT_DOUBLE_EQ(temp.shock_resist(), c.tempShockResist);

        HeadEngineComponent head;
        EXPECT_EQ(head.maxFuel(), 500);
        EXPECT_DOUBLE_EQ(head.fuel(), 500);
        EXPECT_DOUBLE_EQ(head.power(), 65);
        EXPECT_DOUBLE_EQ(head.fuelCost(), c.headCost);
        EXPECT_NEAR(head.spaceCost(), c.headSpaceCost, 1e-12);
        EXPECT_NEAR(head.shock_resist(), c.headShockResist, 1e-12);
        // Comes after the plain cost was checked, since it changes it: with a saving of 20 the
        // cost falls from 1 to 100 / 120, and without one it stays 1.
        head.changeFuelBuffCount(1);
        EXPECT_NEAR(head.fuelCost(), 1 - c.headSaving, 1e-12);
        // The parts are shared by the cases, so the amount is taken back before the next one.
        if (c.stat != nullptr) {
            parts().addStat(c.stat, -c.added);
        }
    }
}

TEST_F(HeadEngineTest, StandInBurnsOnWithoutFlamesAndShrugsOffShocks) {
    RocketBuilder::createRocket();
    auto temp = std::make_shared<TempEngineComponent>();
    rocket()->addComponent(temp, "Engine");
    EXPECT_TRUE(temp->particles().renderers().empty());
    temp->controllOn();
    temp->onTick(0);  // ignites
    temp->onTick(0);
    EXPECT_DOUBLE_EQ(temp->fuel(), 1000000 - 1);
    FlightStage::set(FlightStage::SPACE);
    // Half a unit burns in space, so the total used is 1 + 0.5.
    temp->onTick(0);
    EXPECT_DOUBLE_EQ(temp->fuel(), 1000000 - 1.5);
    temp->changeFuelBuffCount(1);
    EXPECT_DOUBLE_EQ(temp->fuelCost(), 1);

    // No shock resistance: a shock only switches it off until its next tick.
    temp->turnOffByTimer(15);
    // The shock's length is multiplied by shock_resist(), here 0; at 100 / 110 the same shock
    // would last 13 ticks.
    EXPECT_EQ(temp->shutdownTimer(), 0);
    EXPECT_FALSE(temp->isWorking());
    temp->onTick(0);
    EXPECT_TRUE(temp->isWorking());
}

TEST_F(HeadEngineTest, HeadEngineTakesOverOnceTheUnfoldingRestsOnItsLastFrame) {
    GameSettings::setParticlesOn(true);
    RocketBuilder::createRocket();
    rocket()->addComponent(std::make_shared<TempEngineComponent>(), "Engine");
    rocket()->addComponent(std::make_shared<ChangingEnginesComponent>(), "changing");
    const auto holder = RocketBuilder::state().headImg->child<platform::MovieClip>("engineHolder");
    ASSERT_TRUE(holder);
    EXPECT_TRUE(holder->isPlaying());
    tick(3);
    EXPECT_TRUE(part<TempEngineComponent>("Engine"));

    // Jumps to the end instead of waiting for the clip; the swap itself happens in the tick that
    // follows.
    holder->gotoAndStop(holder->totalFrames());
    tick();
    // The name stays the same, so the type asked for is what proves the swap.
    const auto head = part<HeadEngineComponent>("Engine");
    ASSERT_TRUE(head);
    EXPECT_FALSE(rocket()->hasComponent("changing"));
    ASSERT_EQ(head->particles().renderers().size(), 1u);
    const auto smoke = part<ParticlesRenderer>("headFire");
    ASSERT_TRUE(smoke);
    EXPECT_FALSE(smoke->getEmiter(0)->active()) << "a new engine is cold";

    // The head engine is cold: it ignites in its first tick with control on and pushes from the next.
    head->controllOn();
    tick();
    EXPECT_TRUE(head->isWorking());
    // Still a full tank: the igniting tick starts the smoke but burns nothing, and the next one
    // takes the first unit.
    EXPECT_DOUBLE_EQ(head->fuel(), 500);
    EXPECT_TRUE(smoke->getEmiter(0)->active());
    tick();
    EXPECT_DOUBLE_EQ(head->fuel(), 499);
}

TEST_F(HeadEngineTest, ChangingLeavesWithoutAHeadClip) {
    RocketBuilder::createRocket();
    // The clip has to be gone before the component is added. It then removes itself during the
    // add, with no tick run, and installs no engine.
    RocketBuilder::state().headImg.reset();
    rocket()->addComponent(std::make_shared<ChangingEnginesComponent>(), "changing");
    EXPECT_FALSE(rocket()->hasComponent("changing"));
    EXPECT_FALSE(rocket()->hasComponent("Engine"));
}

}  // namespace
}  // namespace velmorra
