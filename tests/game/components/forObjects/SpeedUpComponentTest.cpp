/*
 * Places a rocket body in and around factory-built speed gates and checks when a gate fires and
 * what it gives. A gate fires in the tick that finds the rocket's centre in its box, counts one
 * passed gate and stays spent. A rocket with buffs gets two speed boosts and the gate loses its
 * sound component; without buffs the pass still counts, but the sound component stays.
 */
#include "game/components/forObjects/SpeedUpComponent.h"

#include <gtest/gtest.h>

#include "game/WorldFixture.h"
#include "game/builders/ObstacleBuilder.h"
#include "game/components/forRocket/BuffData.h"
#include "game/components/forRocket/BuffsComponent.h"
#include "info/GameStatistic.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/DisplayObjectRenderer.h"

namespace velmorra {
namespace {

using platform::Point;

/// Speed gates from the real factory and art, and a rocket body without shapes, so that only the
/// gate's trigger box decides, never a touch of its pylons. Bodies keep their places in single
/// precision, so the box's edges are tried a pixel to either side.
class SpeedGateTest : public WorldFixture {
  protected:
    SpeedGateTest() {
        platform::AssetLibrary::instance().load(VELMORRA_ASSET_DIR);
        ObstacleBuilder::instance().prepair();
        rocket->removeComponent("Spatial");
        rocketBody = std::make_shared<platform::PhysicsBodyComponent>(manager);
        rocket->addComponent(rocketBody, "Spatial");
    }
    /// A new gate, with the rocket well away from it.
    std::shared_ptr<platform::Entity> gate() {
        // The new gate gets a tick before the test uses it, and a rocket still near (1000, -1000)
        // from the case before could set it off then.
        rocketBody->setPosition({0, 0});
        auto made = ObstacleBuilder::instance().createObstacle("obs.SpeedUPImg", {1000, -1000});
        tick();
        return made;
    }
    static Point placeOf(const std::shared_ptr<platform::Entity>& entity) {
        return entity->component<platform::PhysicsBodyComponent>("Spatial")->position();
    }
    // Gives null when the picture is not a movie clip, so the caller checks it first.
    static std::shared_ptr<platform::MovieClip> clipOf(const std::shared_ptr<platform::Entity>& entity) {
        return std::dynamic_pointer_cast<platform::MovieClip>(
            entity->component<platform::DisplayObjectRenderer>("Render")->displayObject());
    }
    // The offset is taken from where the gate's body is now, and y grows downwards: {0, -139} is
    // 139 px above it.
    void rocketAt(Point offset, const std::shared_ptr<platform::Entity>& from) {
        rocketBody->setPosition(placeOf(from) + offset);
    }
    double gatesPassed() { return stat(GameStatistic::SPEED_GATES); }
};

TEST_F(SpeedGateTest, FiresWhenTheRocketsCentreIsInItsBoxFromFortyBelowToOneHundredFortyAbove) {
    // The sides of the box lie 100 px out; the left one is tried from inside and the right one
    // from outside.
    const struct {
        const char* what;
        Point offset;
        bool fires;
    } cases[] = {
        {"30 above and 50 to the side", {50, -30}, true},
        {"50 below", {0, 50}, false},
        {"39 below", {0, 39}, true},
        {"41 below", {0, 41}, false},
        {"139 above", {0, -139}, true},
        {"141 above", {0, -141}, false},
        {"99 to the left", {-99, 0}, true},
        {"101 to the right", {101, 0}, false},
    };
    // The statistic runs on from case to case, so the expected number does too and ends at 4.
    double counted = 0;
    for (const auto& c : cases) {
        const auto made = gate();
        rocketAt(c.offset, made);
        tick();
        EXPECT_EQ(made->component<SpeedUpComponent>("speedup")->wasActivated(), c.fires) << c.what;
        counted += c.fires ? 1 : 0;
        EXPECT_EQ(gatesPassed(), counted) << c.what;
        // The next gate is made in the same place, so this one has to go first.
        made->destroy();
    }
}

TEST_F(SpeedGateTest, GivesALongBoostAndAShortKickAndGoesDarkOnce) {
    parts().addStat("speedup", 20);
    auto buffs = std::make_shared<BuffsComponent>();
    rocket->addComponent(buffs, "buffs");
    const auto made = gate();
    ASSERT_TRUE(made->hasComponent("snd"));
    rocketAt({0, 0}, made);
    tick();
    ASSERT_EQ(buffs->boosts.size(), 2U);
    EXPECT_EQ(buffs->boosts[0]->power, 15);
    // 600 x 1.2 = 720. The kick's 30 ticks are not stretched, or they would read 36.
    EXPECT_EQ(buffs->boosts[0]->count, 720) << "600 ticks, 20 % longer";
    EXPECT_EQ(buffs->boosts[1]->power, 30);
    EXPECT_EQ(buffs->boosts[1]->count, 30);
    EXPECT_EQ(buffs->boosts[0]->type, BuffData::VSPEED_BUFF);
    EXPECT_EQ(buffs->boosts[1]->type, BuffData::VSPEED_BUFF);
    EXPECT_FALSE(made->hasComponent("snd")) << "its hum stops";
    const auto clip = clipOf(made);
    ASSERT_TRUE(clip);
    EXPECT_GE(clip->currentFrame(), clip->frameOfLabel("off"));

    // 40 ticks outlast the kick's 30 but not the long boost's 720, so one boost at most may
    // remain.
    tick(40);
    EXPECT_EQ(gatesPassed(), 1);
    EXPECT_LE(buffs->boosts.size(), 1U) << "the kick is over; the gate gave nothing more";
}

TEST_F(SpeedGateTest, WithoutBuffsTheGateIsUsedUpAndGivesNothing) {
    const auto made = gate();
    rocketAt({0, 0}, made);
    tick(5);
    EXPECT_EQ(gatesPassed(), 1);
    EXPECT_TRUE(made->hasComponent("snd"));
    // Buffs added after the pass come too late: the gate is already spent and does not fire again
    // for them.
    auto buffs = std::make_shared<BuffsComponent>();
    rocket->addComponent(buffs, "buffs");
    tick(5);
    EXPECT_TRUE(buffs->boosts.empty());
    EXPECT_EQ(gatesPassed(), 1);
}

}  // namespace
}  // namespace velmorra
