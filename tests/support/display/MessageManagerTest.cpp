/*
 * Checks how MessageManager plays clips added with addMessage, stepping them one frame per
 * update() and removing each after its last frame. The display type decides the rest: by default
 * clips wait for their turn, TY_ALL shows them together, and TY_UNDER also places each new one
 * below the last. The fixture attaches the manager to a layer first, and the tests tell a clip's
 * state by its parent and visibility.
 */
#include "support/display/MessageManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display/ClipDefinition.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace velmorra {
namespace {

using platform::MovieClip;

/// A message manager put in a layer, with clips of a given length.
struct MessageManagerTest : ::testing::Test {
    MessageManagerTest() { messages.addParent(*layer); }

    // Only the frame count matters here; the clips draw nothing.
    static std::shared_ptr<MovieClip> clip(int frames, double y = 0) {
        auto definition = std::make_shared<platform::ClipDefinition>();
        definition->frameCount = frames;
        auto made = std::make_shared<MovieClip>(definition, nullptr);
        made->setY(y);
        return made;
    }
    // Having a parent isn't enough: a clip waiting for its turn is already in the holder but
    // invisible.
    static bool shown(const std::shared_ptr<MovieClip>& message) {
        return message->parent() != nullptr && message->visible();
    }

    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    MessageManager messages;
};

TEST_F(MessageManagerTest, OneAtATimeShowsFramesTwoToTheLastThenTheNextClip) {
    const auto first = clip(10);
    const auto second = clip(10);
    messages.addMessage(first);
    messages.addMessage(second);
    // The manager stops the clip and steps it itself, and the clip takes no mouse input.
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FALSE(first->mouseEnabled());
    EXPECT_FALSE(first->mouseChildren());
    EXPECT_FALSE(shown(first));
    EXPECT_FALSE(shown(second));
    // Updates 1 to 9 show frames 2 to 10 of the first clip, and update 10 takes it away with
    // nothing shown in its place. The second follows the same way in updates 11 to 19 and is gone
    // at 20.
    for (int update = 1; update <= 20; ++update) {
        messages.update();
        EXPECT_EQ(shown(first), update <= 9) << update;
        EXPECT_EQ(first->parent() != nullptr, update < 10) << update;
        EXPECT_EQ(shown(second), update >= 11 && update <= 19) << update;
        EXPECT_EQ(second->parent() != nullptr, update < 20) << update;
        if (update <= 9) {
            EXPECT_EQ(first->currentFrame(), update + 1);
        }
    }
}

TEST_F(MessageManagerTest, AllAtOnceStepsEveryClipAndTakesEachAwayAfterItsLastFrame) {
    messages.setDisplayType(MessageManager::TY_ALL);
    const auto shorter = clip(3, 10);
    const auto longer = clip(5, 10);
    messages.addMessage(shorter);
    messages.addMessage(longer);
    // In this mode clips are visible as soon as they are added, before any update.
    EXPECT_TRUE(shown(shorter) && shown(longer));
    EXPECT_EQ(longer->y(), 10) << "only stacked messages move";
    // A 0 stands for a clip not shown: the one of 3 frames shows 2 and 3, then goes at the third
    // update.
    const std::vector<int> shorterFrames = {2, 3, 0, 0, 0, 0};
    const std::vector<int> longerFrames = {2, 3, 4, 5, 0, 0};
    for (std::size_t update = 0; update < shorterFrames.size(); ++update) {
        messages.update();
        EXPECT_EQ(shown(shorter) ? shorter->currentFrame() : 0, shorterFrames[update]) << update + 1;
        EXPECT_EQ(shown(longer) ? longer->currentFrame() : 0, longerFrames[update]) << update + 1;
    }
}

TEST_F(MessageManagerTest, StackedClipsGoFiftyPixelsBelowTheNewestStillShown) {
    messages.setDisplayType(MessageManager::TY_UNDER);
    const auto a = clip(2);
    const auto b = clip(2);
    // Longer than the other two, so that it alone is left after two updates.
    const auto c = clip(10);
    messages.addMessage(a);
    messages.addMessage(b);
    messages.addMessage(c);
    EXPECT_EQ(a->y(), 0);
    EXPECT_EQ(b->y(), 50);
    EXPECT_EQ(c->y(), 100);
    messages.update();
    messages.update();
    ASSERT_EQ(a->parent(), nullptr);
    ASSERT_EQ(b->parent(), nullptr);
    const auto d = clip(10);
    messages.addMessage(d);
    // The place is counted from the newest clip still shown, 100 + 50, and not from how many are
    // left, which would give 50.
    EXPECT_EQ(d->y(), 150);
    EXPECT_EQ(c->y(), 100) << "clips do not move up";
}

TEST_F(MessageManagerTest, AClipAddedToAnEmptyStackKeepsItsOwnPlace) {
    messages.setDisplayType(MessageManager::TY_UNDER);
    const auto a = clip(1, 30);
    messages.addMessage(a);
    EXPECT_TRUE(shown(a));
    messages.update();
    EXPECT_EQ(a->parent(), nullptr);
    const auto b = clip(1, 30);
    messages.addMessage(b);
    // With the stack empty there is nothing to go below, so the clip stays at 30 instead of 80.
    EXPECT_EQ(b->y(), 30);
}

TEST_F(MessageManagerTest, AOneFrameClipInTurnIsTakenAwayUnseen) {
    const auto once = clip(1);
    messages.addMessage(once);
    // A waiting clip first appears at frame 2, so one with a single frame has nothing to show and
    // its first update removes it.
    messages.update();
    EXPECT_EQ(once->parent(), nullptr);
    EXPECT_FALSE(once->visible());
}

TEST_F(MessageManagerTest, HoldFreezesTheClipsAndInactiveRefusesNewOnes) {
    messages.setDisplayType(MessageManager::TY_ALL);
    const auto message = clip(4);
    messages.addMessage(message);
    // While held, update() steps nothing, so the clip stays on frame 1.
    messages.hold = true;
    messages.update();
    messages.update();
    EXPECT_EQ(message->currentFrame(), 1);
    messages.hold = false;
    // Being inactive only turns new clips away; the one already shown goes on to frame 2.
    messages.active = false;
    const auto refused = clip(4);
    messages.addMessage(refused);
    EXPECT_EQ(refused->parent(), nullptr);
    messages.update();
    EXPECT_EQ(message->currentFrame(), 2);
}

TEST_F(MessageManagerTest, TheHolderGoesOnTopOfItsContainerAndComesOffAgain) {
    auto other = std::make_shared<platform::Sprite>();
    layer->addChild(other);
    // The fixture has already added the holder, so this second call must move it above the other
    // sprite and not add it twice.
    messages.addParent(*layer);
    EXPECT_EQ(layer->numChildren(), 2U);
    EXPECT_EQ(layer->getChildIndex(*other), 0);
    messages.setX(300);
    messages.setY(240);
    EXPECT_EQ(layer->getChildAt(1)->x(), 300);
    EXPECT_EQ(messages.y(), 240);
    messages.removeParent();
    // A repeated removal changes nothing.
    messages.removeParent();
    EXPECT_EQ(layer->numChildren(), 1U);
}

}  // namespace
}  // namespace velmorra
