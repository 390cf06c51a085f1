// The end watcher, the result delay and the hand-over to the result, stepped tick by tick on a real
// flight held still by the pause.

#include <gtest/gtest.h>

#include "game/FlightFixture.h"
#include "game/Level.h"
#include "game/components/gameEnd/CheckForEndingComponent.h"
#include "game/components/gameEnd/DelayBeforeResultComponent.h"
#include "game/components/gameEnd/GameResultComponent.h"
#include "game/components/gameEnd/ShowEndComicsComponent.h"
#include "game/components/gameHelpers/HeightAnsStatisticComponent.h"
#include "game/events/GameEvent.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "support/engine/SoundCategory.h"
#include "support/engine/SoundManager.h"

namespace velmorra {
namespace {

// The fixture keeps hold of the flight's end watcher and counts landings. The watcher declares the
// end by swapping components on the flight entity, so the tests follow the flight by asking which
// of "ending", "statistic", "comics", "res_delay" and "result" it holds.
class EndOfFlightTest : public FlightFixture {
  protected:
    void SetUp() override {
        FlightFixture::SetUp();
        launch();
        game->setPause(true);  // nothing moves; the test does the ticking
        ending = flight()->component<CheckForEndingComponent>("ending");
        ASSERT_TRUE(ending);
        flight()->addListener(GameEvent::LANDED, listener, &listener,
                              [this](const platform::EntityEvent&) { ++landings; });
    }

    /// Ticks the end watcher `n` times with the rocket moving at `velocity`, px/s.
    void watch(int n, platform::Point velocity) {
        // The velocity is set again before every tick, so each tick judges exactly the speed the
        // test asked for.
        for (int i = 0; i < n; ++i) {
            rocketBody()->setLinearVelocity(velocity);
            ending->onTick(1.0 / 30);
        }
    }
    // Without an end count clip the count is taken as one frame, so the sum 5 + frames holds with
    // or without the art.
    int endCountFrames() const { return ending->endCount() ? ending->endCount()->totalFrames() : 1; }

    std::shared_ptr<CheckForEndingComponent> ending;
    std::shared_ptr<int> listener = std::make_shared<int>(0);
    int landings = 0;
};

TEST_F(EndOfFlightTest, FiveStillTicksOfGraceThenTheEndCountDeclaresTheLanding) {
    // The landing falls on still tick 5 + frames. With a one-frame count, five ticks pass quietly
    // and the sixth lands; the runs below therefore stop one tick short.
    const int frames = endCountFrames();
    watch(5 + frames - 1, {0, 0.4});
    EXPECT_EQ(landings, 0);
    // sqrt(0.09 + 0.16) = 0.5. Neither component exceeds the 0.4 that passed as still above, so it
    // is the length of the velocity that counts. Had the count not started over, the first tick of
    // the next run would already land.
    watch(1, {0.3, 0.4});  // 0.5 px/s is moving: the count starts over
    watch(5 + frames - 1, {0, 0});
    EXPECT_EQ(landings, 0);
    EXPECT_TRUE(flight()->hasComponent("ending"));

    // The one missing tick fires LANDED once and, in the same tick, takes the watcher and the
    // statistic off and puts the delay on.
    watch(1, {0, 0});
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(flight()->hasComponent("ending"));
    EXPECT_FALSE(flight()->hasComponent("statistic"));
    EXPECT_TRUE(flight()->hasComponent("res_delay"));
}

TEST_F(EndOfFlightTest, TheDelayFadesTheMusicThenHandsTheResultOver) {
    SoundManager& sounds = SoundManager::instance();
    sounds.setVolume(0.8, SoundManager::MUSIC);
    watch(5 + endCountFrames(), {0, 0});
    const auto delay = flight()->component<DelayBeforeResultComponent>("res_delay");
    ASSERT_TRUE(delay);

    const auto music = [&] { return sounds.getGroup(SoundManager::MUSIC)->volume(); };
    // Each tick takes a twentieth of the starting volume, 0.8 / 20 = 0.04: 0.76 after the first
    // tick and 0.8 - 19 * 0.04 = 0.04 after the nineteenth. The twentieth does not leave silence:
    // the volume is back at 0.8 with one sound in the group.
    delay->onTick(1.0 / 30);
    EXPECT_NEAR(music(), 0.76, 1e-12);
    for (int tick = 2; tick <= 19; ++tick) {
        delay->onTick(1.0 / 30);
    }
    EXPECT_NEAR(music(), 0.04, 1e-12);
    delay->onTick(1.0 / 30);
    EXPECT_DOUBLE_EQ(music(), 0.8);
    ASSERT_EQ(sounds.getGroup(SoundManager::MUSIC)->sounds().size(), 1U);

    const int clipFrames = delay->resultWindow() ? delay->resultWindow()->totalFrames() : 1;
    // The result window plays out next, one frame a tick at the slowest. The loop stops as soon as
    // the delay has left the flight, so a removed component is not ticked.
    for (int tick = 0; tick < clipFrames && flight()->hasComponent("res_delay"); ++tick) {
        delay->onTick(1.0 / 30);
    }
    ASSERT_TRUE(flight()->hasComponent("result"));
    EXPECT_FALSE(flight()->hasComponent("res_delay"));
    EXPECT_TRUE(flight()->component<GameResultComponent>("result")->landed());  // on the pad, under y 0
}

TEST_F(EndOfFlightTest, OnMarsTheComicShowsTheFrozenFlightTimeThenLeadsToTheResult) {
    // The level has to be Mars before the watcher declares the end, because that is when the comic
    // takes the place of the delay.
    Level::instance().setLevel(Level::MARS);
    // Flight time is counted in ticks, 30 to the second: 95 / 30 is a little over 3, hence the "3"
    // expected in the score field.
    RocketInfo::statistic().setRealtime(95);
    watch(5 + endCountFrames(), {0, 0});
    const auto comic = flight()->component<ShowEndComicsComponent>("comics");
    ASSERT_TRUE(comic);
    ASSERT_TRUE(comic->comics());
    // The statistic is only paused here, not removed as in a plain landing; it goes together with
    // the comic once the button is clicked.
    EXPECT_TRUE(flight()->component<HeightAnsStatisticComponent>("statistic")->pause);
    EXPECT_FALSE(flight()->hasComponent("res_delay"));

    const auto click = [](platform::DisplayObject& target) {
        platform::TouchEvent tap(platform::TouchEvent::CLICK, false, 1, true, {0, 0}, {0, 0});
        target.dispatchEvent(tap);
    };
    const auto score = comic->comics()->descendant<platform::DisplayObject>("score");
    // A comic of four frames takes three clicks with the score still hidden, and the fourth click,
    // on the last page, brings the score up.
    for (int page = 1; page < comic->comics()->totalFrames(); ++page) {
        click(*comic->comics());
        EXPECT_FALSE(score->visible());
    }
    click(*comic->comics());
    EXPECT_TRUE(comic->hsShown);
    EXPECT_TRUE(score->visible());
    EXPECT_EQ(comic->comics()->descendant<platform::TextField>("score.score")->text(), "3");
    EXPECT_FALSE(Game::needFocus());

    click(*comic->comics()->descendant<platform::DisplayObject>("btn"));
    EXPECT_FALSE(flight()->hasComponent("comics"));
    EXPECT_FALSE(flight()->hasComponent("statistic"));
    EXPECT_TRUE(flight()->hasComponent("res_delay"));
}

}  // namespace
}  // namespace velmorra
