/*
 * Follows a checkpoint mark from being reached by the rocket to the moment the selected challenge
 * hears of it. These are two separate steps: a tick with the rocket near enough sets `_off` and
 * sends the clip to its "off" label, and the news goes out only once that part has played. The
 * tests therefore move the rocket's body, tick, and step the clip by hand, watching the list of
 * what the challenge heard.
 */
#include "game/components/forObjects/CheckpointMatkComponent.h"

#include <gtest/gtest.h>

#include "game/WorldFixture.h"
#include "game/builders/ObstacleBuilder.h"
#include "game/components/forObjects/ListeningChallenge.h"
#include "info/challenges/ChallengesManager.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/DisplayObjectRenderer.h"

namespace velmorra {
namespace {

using platform::Point;

/// The challenges' checkpoint marks from the real factory and art, with a challenge that listens.
class CheckpointMarkTest : public WorldFixture {
  protected:
    CheckpointMarkTest() {
        platform::AssetLibrary::instance().load(VELMORRA_ASSET_DIR);
        // The challenge already exists here, since member initializers run before the
        // constructor's body.
        profile().challenges->setSelected(challenge);
    }
    // Gives null if the mark's display object is not a movie clip.
    static std::shared_ptr<platform::MovieClip> clipOf(const std::shared_ptr<platform::Entity>& mark) {
        return std::dynamic_pointer_cast<platform::MovieClip>(
            mark->component<platform::DisplayObjectRenderer>("Render")->displayObject());
    }

    std::shared_ptr<ListeningChallenge> challenge = std::make_shared<ListeningChallenge>();
};

TEST_F(CheckpointMarkTest, ReachedWithinItsRadiusAndToldWhenItsOffPartHasPlayed) {
    auto& builder = ObstacleBuilder::instance();
    for (const bool vertical : {false, true}) {
        const Point at{500, -3000};
        const auto mark = vertical ? builder.createVerticalCheckpoint(at) : builder.createCheckpoint(at);
        ASSERT_EQ(mark->name(), "Checkpoint");
        const auto check = mark->component<CheckpointMatkComponent>("check");
        // Together with the 179.2 px below, this pins the radius from both sides to within a
        // pixel.
        rocketBody->setPosition(at + Point{0, 180});
        tick(2);
        EXPECT_FALSE(check->_off) << vertical << ": 180 px is outside the radius";

        rocketBody->setPosition(at + Point{108, 143});  // 179.2 px
        tick();
        ASSERT_TRUE(check->_off) << vertical;
        const auto clip = clipOf(mark);
        EXPECT_EQ(clip->currentFrame(), clip->frameOfLabel("off"));
        EXPECT_TRUE(challenge->heard.empty()) << "not before the part has played";
        // The mark plays on past its signal, back into its idle loop: one pass of its frames is enough.
        for (int frame = 0; frame < clip->totalFrames() && challenge->heard.empty(); ++frame) {
            clip->stepFrame();
        }
        EXPECT_EQ(challenge->heard, std::vector<std::string>{"reached"}) << vertical;

        // The rocket is still within the radius during these ticks, so only the mark's own state
        // holds back a second "reached".
        tick(3);
        EXPECT_EQ(challenge->heard.size(), 1U) << "a mark is reached once until a challenge moves it";
        // Both kinds of mark share the challenge and the name "Checkpoint", so the list is emptied
        // and the mark destroyed before the next pass.
        challenge->heard.clear();
        mark->destroy();
    }
}

// With no clip to wait for, the news comes in the same tick. The rocket's body stays where the
// fixture put it, which has to be within reach of the origin.
TEST_F(CheckpointMarkTest, AMarkWithoutAPictureTellsAtOnce) {
    auto mark = ObstacleBuilder::instance().createCheckpoint({0, 0});
    mark->removeComponent("Render");
    tick();
    EXPECT_EQ(challenge->heard, std::vector<std::string>{"reached"});
}

}  // namespace
}  // namespace velmorra
