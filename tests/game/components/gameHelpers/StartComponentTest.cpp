// The first ticks of a flight: the first-time help page, the flight music, the countdown's sound and
// the launching screen's loading overlay, each on its own tick of the countdown.

#include "game/components/gameHelpers/StartComponent.h"

#include <gtest/gtest.h>

#include <string>

#include "game/FlightFixture.h"
#include "game/components/gui/UIComponent.h"
#include "platform/display/Event.h"
#include "platform/display/Sprite.h"
#include "platform/entity/ProcessManager.h"

namespace velmorra {
namespace {

class StartComponentTest : public FlightFixture {
  protected:
    bool playing(const std::string& symbol) {
        const auto state = host->state();
        for (const auto& sound : state["sounds"]) {
            if (sound.get<std::string>().find(symbol) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(StartComponentTest, HelpOnTickThreeMusicOnTickSixCountSoundOnTickTen) {
    UserData::instance().setData("hlp_help1", false);
    auto overlay = std::make_shared<platform::Sprite>();
    overlay->setName("loading");
    host->stage().addChild(overlay);
    game->startGame();
    const auto start = flight()->component<StartComponent>("start");
    ASSERT_TRUE(start);
    const auto& processes = platform::ProcessManager::instance();

    ASSERT_TRUE(runUntil([&] { return processes.isStoppedBy(platform::StopReason::HelpPage); }, 10));
    EXPECT_EQ(start->frame, 3);
    EXPECT_EQ(platform::lookup<UIComponent>("game", "ui")->helpType(), "help1");
    EXPECT_EQ(overlay->parent(), nullptr) << "the overlay goes in the tick the page stops the flight";
    host->runFrames(5);
    EXPECT_EQ(start->frame, 3) << "the countdown waits for the page";

    // The page ends: the help clip lies on top of the window.
    const auto page = window->getChildAt(window->numChildren() - 1);
    platform::Event complete(platform::Event::COMPLETE);
    page->dispatchEvent(complete);
    EXPECT_TRUE(UserData::instance().getData("hlp_help1", false).toBool());

    ASSERT_TRUE(runUntil([&] { return start->frame == 5; }, 10));
    EXPECT_FALSE(playing("GameMusic"));
    host->runFrames(1);
    EXPECT_TRUE(playing("GameMusic"));
    ASSERT_TRUE(runUntil([&] { return start->frame == 9; }, 10));
    EXPECT_FALSE(playing("StartCountSnd"));
    host->runFrames(1);
    EXPECT_TRUE(playing("StartCountSnd"));
}

}  // namespace
}  // namespace velmorra
