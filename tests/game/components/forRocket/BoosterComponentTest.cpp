#include "game/components/forRocket/BoosterComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/components/forRocket/RocketFixture.h"
#include "game/events/GameEvent.h"
#include "info/parts/PartStats.h"

namespace velmorra {
namespace {

/// The basic boosters of the default rocket, ticked on their own so that the boost stays held for as
/// long as a test asks for it.
class BoosterTest : public RocketFixture {
  protected:
    BoosterTest() {
        launch();
        boosters = part<BoosterComponent>("Boosters");
    }

    /// One tick, told by the fuel: 'i' ignites without burning, 'B' burns, '-' neither.
    char boosterTick() const {
        const bool wasWorking = boosters->isWorking();
        const double before = boosters->fuel();
        boosters->onTick(0);
        if (boosters->fuel() < before) {
            return 'B';
        }
        return !wasWorking && boosters->isWorking() ? 'i' : '-';
    }
    std::string boosterTicks(int count) const {
        std::string ticks;
        for (int i = 0; i < count; ++i) {
            ticks += boosterTick();
        }
        return ticks;
    }

    std::shared_ptr<BoosterComponent> boosters;
};

TEST_F(BoosterTest, HeatCountsBurningTicksAndAnOverheatCoolsForOneTickLess) {
    ASSERT_TRUE(boosters);
    ASSERT_DOUBLE_EQ(parts().getStatValue(PartStats::HEAT), 30);
    boosters->controllOn();
    EXPECT_EQ(boosterTicks(1 + 30), "i" + std::string(30, 'B'));
    EXPECT_TRUE(boosters->overheated());
    EXPECT_DOUBLE_EQ(boosters->heat(), 30);

    boosters->controllOn();  // refused while overheated; the held boost is kept all the same
    EXPECT_EQ(boosterTicks(29 + 30), std::string(29, '-') + std::string(30, 'B'))
        << "the tick that cools to 0 relights and burns";
    EXPECT_TRUE(boosters->overheated());

    // Released at heat 20, the boosters cool in that same tick.
    boosterTicks(29 + 20);
    ASSERT_DOUBLE_EQ(boosters->heat(), 20);
    boosters->controllOff();
    boosterTick();
    EXPECT_DOUBLE_EQ(boosters->heat(), 19);
    boosterTicks(4);
    boosters->controllOn();
    EXPECT_TRUE(boosters->isWorking()) << "warm boosters relight inside the control's call";
    EXPECT_EQ(boosterTick(), 'B');
    EXPECT_DOUBLE_EQ(boosters->heat(), 16);
}

TEST_F(BoosterTest, TheLastFuelStopsThemWithoutThrustAndSendsTheEventOnce) {
    int over = 0;
    const auto listener = std::make_shared<int>(0);
    rocket()->addListener(GameEvent::BOOSETRS_OVER, listener, listener.get(),
                          [&over](const platform::EntityEvent&) { ++over; });
    boosters->setHeat(-5);
    EXPECT_DOUBLE_EQ(boosters->heat(), 0);
    boosters->setFuel(1e9);
    EXPECT_DOUBLE_EQ(boosters->fuelPercent(), 1) << "a pick-up fills the tank and no more";

    boosters->setFuel(2 * boosters->fuelCost());
    boosters->controllOn();
    EXPECT_EQ(boosterTicks(3), "iBB");
    EXPECT_EQ(boosters->fuel(), 0);
    EXPECT_FALSE(boosters->isWorking());
    EXPECT_DOUBLE_EQ(boosters->heat(), 2);
    EXPECT_EQ(over, 1);
    EXPECT_FALSE(rocket()->hasComponent("Boosters")) << "the staging drops them at once";
    boosters->controllOn();
    EXPECT_FALSE(boosters->isWorking());
}

}  // namespace
}  // namespace velmorra
