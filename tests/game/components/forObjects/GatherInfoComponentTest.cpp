/*
 * Moves a rocket in and out of reach of one information point and counts what is gathered per
 * tick. The count builds up to 90 over separate visits, then the component switches itself off and
 * the selected challenge hears one event; resetStats starts the count over.
 */
#include "game/components/forObjects/GatherInfoComponent.h"

#include <gtest/gtest.h>

#include "game/WorldFixture.h"
#include "game/components/forObjects/ListeningChallenge.h"
#include "game/components/gameHelpers/SimpleSpatialComponent.h"
#include "info/challenges/ChallengesManager.h"

namespace velmorra {
namespace {

using platform::Point;

/// An information point at the origin, with a challenge that listens.
class GatherInfoTest : public WorldFixture {
  protected:
    GatherInfoTest() {
        profile().challenges->setSelected(challenge);
        auto point = platform::Entity::create();
        point->addComponent(std::make_shared<SimpleSpatialComponent>(), "Spatial");
        point->addComponent(gather, "Gather");
        point->initialize("info");
        gather->resetStats();
    }
    void stayAt(Point at, int ticks) {
        rocketBody->setPosition(at);
        tick(ticks);
    }

    // Default member initialisers run before the constructor body, so both objects exist when it
    // selects the challenge and attaches the component.
    std::shared_ptr<GatherInfoComponent> gather = std::make_shared<GatherInfoComponent>();
    std::shared_ptr<ListeningChallenge> challenge = std::make_shared<ListeningChallenge>();
};

TEST_F(GatherInfoTest, NinetyTicksWithinReachInAllOverAnyNumberOfPasses) {
    stayAt({191, 0}, 10);
    EXPECT_EQ(gather->_gathered, 0) << "191 px is out of reach";
    stayAt({0, 189}, 60);
    EXPECT_EQ(gather->_gathered, 60);
    stayAt({0, 500}, 20);
    EXPECT_EQ(gather->_gathered, 60) << "leaving keeps what was gathered";
    // 60 + 29 = 89, one short of 90, so the single tick below completes it.
    stayAt({-100, 0}, 29);
    EXPECT_TRUE(challenge->heard.empty());
    EXPECT_FALSE(gather->_off);
    tick();
    EXPECT_TRUE(gather->_off);
    EXPECT_EQ(challenge->heard, std::vector<std::string>{"reached"}) << "no picture: told at once";
    tick(10);
    EXPECT_EQ(gather->_gathered, 90) << "done: nothing more is gathered";

    // The rocket still stands 100 px away, so 90 more ticks fill the count again.
    gather->resetStats();
    EXPECT_EQ(gather->_gathered, 0);
    tick(90);
    EXPECT_EQ(challenge->heard.size(), 2U) << "after a reset it can be gathered again";
}

}  // namespace
}  // namespace velmorra
