/*
 * Exercises the template level, which ends by counting updates, and the template game, which
 * forwards unpaused ticks to it and pauses when the application loses focus. The pause itself and
 * the GamePaused flag are separate states, and the focus tests follow both.
 */
#include "upg_ach_game/game/BaseGame.h"

#include <gtest/gtest.h>

#include "platform/core/Run.h"
#include "platform/display/Event.h"
#include "upg_ach_game/game/BaseLevel.h"

namespace velmorra {
namespace {

TEST(BaseLevelTest, EndsOnTheThirtiethUpdateAndStaysEnded) {
    BaseLevel level;
    // With 30 ticks, updates 1 to 29 return true and the 30th returns false.
    for (int tick = 1; tick < BaseLevel::kTicks; ++tick) {
        ASSERT_TRUE(level.update()) << "tick " << tick;
    }
    EXPECT_FALSE(level.update());
    EXPECT_FALSE(level.update());
}

/// Counts how often the pause setter runs, as an override's pause behaviour would.
class CountingGame : public BaseGame {
  public:
    CountingGame() : BaseGame(nullptr) {}
    void setPause(bool paused) override {
        ++pauseCalls;
        BaseGame::setPause(paused);
    }
    int pauseCalls = 0;
};

// Broadcasts to whatever listens for the type, so the game must have registered through gameVars()
// first.
void focus(std::string_view type) {
    platform::Event event(type);
    platform::EventDispatcher::broadcast(event);
}

TEST(BaseGameTest, LosingFocusPausesOnceAndReturningDoesNotResume) {
    platform::Run run;
    auto game = std::make_shared<CountingGame>();
    game->gameVars();
    game->gameVars();  // listens once all the same

    focus(platform::Event::DEACTIVATE);
    EXPECT_TRUE(game->pause());
    EXPECT_TRUE(game->GamePaused);
    EXPECT_EQ(game->pauseCalls, 1);

    focus(platform::Event::ACTIVATE);
    EXPECT_TRUE(game->pause());
    // Returning clears the flag that focus loss set, but leaves the game paused.
    EXPECT_FALSE(game->GamePaused);

    // Still paused, so a second loss changes nothing.
    focus(platform::Event::DEACTIVATE);
    EXPECT_FALSE(game->GamePaused);
    EXPECT_EQ(game->pauseCalls, 1);
}

TEST(BaseGameTest, ATemplateGameIsOverAfterThirtyUnpausedTicks) {
    platform::Run run;
    auto game = std::make_shared<CountingGame>();
    game->startGame();
    game->setPause(true);
    // Far more than 30 updates, none of which may count while paused; the level then still needs
    // its full 30.
    for (int tick = 0; tick < 100; ++tick) {
        game->update();
    }
    EXPECT_FALSE(game->gameIsOver);
    game->setPause(false);
    for (int tick = 1; tick < BaseLevel::kTicks; ++tick) {
        game->update();
    }
    EXPECT_FALSE(game->gameIsOver);
    game->update();
    EXPECT_TRUE(game->gameIsOver);
}

}  // namespace
}  // namespace velmorra
