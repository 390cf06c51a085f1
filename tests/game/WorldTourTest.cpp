// A flight through the whole world, every segment of the sky, space and Mars streamed from the game's
// own tables and art, with the counts of what is alive watched all the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "game/FlightFixture.h"
#include "game/Level.h"
#include "game/components/gameHelpers/EntityDestroyerComponent.h"
#include "game/components/misc/PhysicsManagerComponent.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "platform/entity/ProcessManager.h"
#include "support/engine/SoundCategory.h"
#include "support/engine/SoundManager.h"

namespace velmorra {
namespace {

class WorldTourTest : public FlightFixture {
  protected:
    /// The most of each count seen at the end of a frame.
    struct Most {
        std::size_t entities = 0, bodies = 0, sounds = 0, queued = 0, scheduled = 0;
    };

    /// Carries the rocket from its height to `toY` at `step` px a frame, and through the stage switch
    /// that ends the leg, if any.
    void fly(double toY, double step) {
        const double sign = toY < rocketBody()->position().y ? -1 : 1;
        for (double y = rocketBody()->position().y; sign * (toY - y) > 0; y += sign * step) {
            rocketBody()->setPosition({0, y});
            rocketBody()->setLinearVelocity({0, sign * step * kFramesPerSecond});
            host->runFrames(1);
            note();
            if (GameBuilder::state()._changing) {
                finishTransfer();
                return;
            }
        }
    }
    void note() {
        const auto effects = SoundManager::instance().getGroup(SoundManager::SFX);
        const auto destroyer = platform::lookup<EntityDestroyerComponent>("game", "destroyer");
        most.entities = std::max(most.entities, platform::EntityRegistry::instance().size());
        most.bodies =
            std::max(most.bodies,
                     platform::lookup<PhysicsManagerComponent>("Physic", "Manager")->world()->bodyCount());
        most.sounds = std::max(most.sounds, effects ? effects->sounds().size() : 0);
        most.queued = std::max(most.queued, destroyer ? destroyer->entities.size() : 0);
        most.scheduled = std::max(most.scheduled, platform::ProcessManager::instance().scheduledCount());
        int& stage = mostObjects[Level::instance().level()];
        stage = std::max(stage, objects());
    }
    /// Obstacles and pick-ups alive now.
    static int objects() {
        int count = 0;
        for (const auto& entity : platform::EntityRegistry::instance().entities()) {
            count += entity->name().starts_with("obst") || entity->name().starts_with("bonus") ? 1 : 0;
        }
        return count;
    }

    static constexpr double kFramesPerSecond = 30;
    Most most;
    std::map<std::string, int> mostObjects;
};

TEST_F(WorldTourTest, FromThePadToMarsEverythingMadeIsLetGoAgain) {
    launch();
    // Nothing the world does may end this flight: without hit points no contact hurts the rocket.
    platform::EntityRegistry::instance().find("Rocket")->removeComponent("HP");

    fly(-60100, 100);
    ASSERT_EQ(Level::instance().level(), Level::SPACE);
    fly(-200100, 200);
    ASSERT_EQ(Level::instance().level(), Level::MARS);
    EXPECT_EQ(RocketInfo::statistic().reachMars->getValue(), 1);
    fly(-600, 60);
    for (const char* stage : {Level::SKY, Level::SPACE, Level::MARS}) {
        EXPECT_GT(mostObjects[stage], 0) << stage << " is streamed";
    }

    // A window of 11 by 11 cells of at most four objects each (an asteroid pair and two pick-ups),
    // plus the flight's own entities and bodies; the one-shot effects come and go.
    constexpr std::size_t kWindow = 11 * 11 * 4;
    EXPECT_LE(most.entities, kWindow + 40);
    EXPECT_LE(most.bodies, kWindow + 40);
    EXPECT_LE(most.sounds, kWindow);
    EXPECT_LE(most.queued, kWindow);
    EXPECT_LE(most.scheduled, kWindow);
}

}  // namespace
}  // namespace velmorra
