/*
 * Flies each kind of challenge from start to success or failure. A test prepares one with fly,
 * then feeds it through the two ways a flight reports: update() once per frame, which reads the
 * rocket's position and runs the clock, and submit() with a word such as \"reached\", \"space\" or
 * \"fail\". The results appear in the completed and failed flags, in the task list and in the
 * \"Checkpoint\" entity that marks the current target. Heights are negative y, and clocks count
 * frames, so both can be checked to a single unit. Many tests fly the same challenge again to show
 * what a new flight resets and what it keeps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/components/forObjects/GatherInfoComponent.h"
#include "game/components/forObjects/RegisterToRadarComponent.h"
#include "game/components/forObjects/WorldLinks.h"
#include "game/components/gui/radar/RadarObject.h"
#include "info/challenges/BlackHoleChallange.h"
#include "info/challenges/CargoChallange.h"
#include "info/challenges/ChallengeFlightFixture.h"
#include "info/challenges/CosmoMissileChallange.h"
#include "info/challenges/CosmoRaceChallange.h"
#include "info/challenges/GatherInfoChallange.h"
#include "info/challenges/RaceChallange.h"
#include "info/challenges/ReturnChallange.h"
#include "info/challenges/SpeedRaceBaseChallenge.h"

namespace velmorra {
namespace {

using ChallengeFlight = ChallengeFlightFixture;

// Straight-line distance, used to check a random placement without knowing its direction.
double distance(platform::Point a, platform::Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST_F(ChallengeFlight, CargoIsDeliveredAtTheAltitudeNotAPixelBelow) {
    auto haul = fly<CargoChallange>("haul");
    EXPECT_DOUBLE_EQ(haul->weight, 3000);
    ASSERT_TRUE(list);
    // The text is in feet and the position in world units: 20000 units are shown as 100k ft, or 5
    // ft to the unit.
    EXPECT_EQ(list->task("alt")->text(), "Reach 100k ft");
    // Up is negative y, so -19999 is one unit short of the goal and -20000 meets it exactly.
    moveRocket({0, -19999});
    haul->update();
    EXPECT_FALSE(haul->completed);
    EXPECT_FALSE(taskDone("alt"));
    moveRocket({0, -20000});
    haul->update();
    EXPECT_TRUE(haul->completed);
    EXPECT_TRUE(taskDone("alt") && list->isComplete());
    moveRocket({0, -100});
    haul->update();  // done: the task stays done
    EXPECT_TRUE(taskDone("alt"));
}

TEST_F(ChallengeFlight, ReturnNeedsTheAltitudeBeforeTheLandingAndNoFailBetween) {
    auto trip = fly<ReturnChallange>("roundTrip");
    // The landing ticks its own task, but without the altitude it cannot complete the challenge.
    trip->submit("landed");
    EXPECT_TRUE(taskDone("land"));
    EXPECT_FALSE(trip->completed);

    trip = fly<ReturnChallange>("roundTrip");
    moveRocket({0, -1001});
    trip->update();
    EXPECT_TRUE(taskDone("alt"));
    // A failure between the altitude and the landing is final for this flight, even though both
    // tasks are then met.
    trip->submit("fail");
    trip->submit("landed");
    EXPECT_TRUE(trip->failed);
    EXPECT_FALSE(trip->completed);

    // The rocket is still at -1001 from the flight before, so one update is enough to meet the
    // altitude again.
    trip = fly<ReturnChallange>("roundTrip");
    trip->update();
    trip->submit("landed");
    EXPECT_TRUE(trip->completed);
    EXPECT_TRUE(list->isComplete());
}

TEST_F(ChallengeFlight, BlackHoleCountsOnlyAfterSpaceAndIgnoresALostRocket) {
    auto abyss = fly<BlackHoleChallange>("abyss");
    // A hole reported before space does not count, so the return to the sky two lines on finishes
    // nothing.
    abyss->submit("hole");
    abyss->submit("space");
    abyss->submit("sky");
    EXPECT_FALSE(abyss->completed);
    EXPECT_FALSE(taskDone("hole"));
    // Losing the rocket is no failure for this kind, and the flight goes on to count the hole and
    // the return after it.
    abyss->submit("fail");
    EXPECT_FALSE(abyss->failed);
    EXPECT_FALSE(list->isFailed());
    abyss->submit("hole");
    abyss->submit("sky");
    EXPECT_TRUE(abyss->completed);
    EXPECT_TRUE(taskDone("back") && list->isComplete());
    abyss->submit("sky");  // shown again, paid once
    // The repeated \"sky\" did not pay by itself. The reward of 200 comes from this one call.
    abyss->complete();
    EXPECT_EQ(money(), 200);
}

TEST_F(ChallengeFlight, GatherPlacesEachObjectFromTheLastAndCompletesAtTheSecond) {
    auto survey = fly<GatherInfoChallange>("survey");
    const auto first = find("Checkpoint");
    ASSERT_TRUE(first);
    const platform::Point a = *at("Checkpoint");
    // The first object is measured from the flight's start at (0, -2000). The distance is drawn at
    // random, so the test checks the range from 2000 up to but not including 6000.
    const double d = distance(a, {0, -2000});
    EXPECT_GE(d, 2000);
    EXPECT_LT(d, 6000);
    // The height difference is the distance times the sine of the angle. At a distance of 2000 it
    // may be about 684 at most, and the small addend absorbs rounding.
    EXPECT_LE(std::abs(a.y + 2000), d * std::sin(20.0 * M_PI / 180) + 1e-6);  // within 20 degrees
    EXPECT_TRUE(first->hasComponent("Gather"));
    EXPECT_EQ(first->component<RegisterToRadarComponent>("reg")->type(), RadarObject::CHECKPOINT);
    EXPECT_EQ(list->tasks().size(), 2U);
    // Ids count from 0 and the shown texts from 1, so chp1 reads as number 2.
    EXPECT_EQ(list->task("chp1")->text(), "Object № 2");

    survey->submit("reached");
    EXPECT_TRUE(taskDone("chp0"));
    EXPECT_FALSE(survey->completed);
    // An object already gathered loses its \"Gather\" component and its radar mark but stays in
    // the world, so the player can still hit it.
    EXPECT_FALSE(first->hasComponent("Gather"));  // stays as an ordinary obstacle
    EXPECT_FALSE(first->isDestroyed());
    EXPECT_EQ(first->component<RegisterToRadarComponent>("reg")->type(), RadarObject::OBSTACLE);

    survey->submit("reached");
    EXPECT_TRUE(survey->completed);
    EXPECT_TRUE(list->isComplete());
    EXPECT_FALSE(first->isDestroyed());
}

TEST_F(ChallengeFlight, GatherOfAnUnknownObjectPlacesNothingAndNeverCompletes) {
    auto lost = fly<GatherInfoChallange>("lostSurvey");
    EXPECT_EQ(find("Checkpoint"), nullptr);
    // With no object and no tasks the update has nothing to work on and must still run through,
    // and a failure must still be taken.
    lost->update();
    lost->submit("fail");
    EXPECT_TRUE(lost->failed);
    EXPECT_TRUE(list->isFailed());
    EXPECT_TRUE(list->tasks().empty());
}

TEST_F(ChallengeFlight, MissileTargetLiesLevelWithTheStartAndRammingItCompletes) {
    auto ram = fly("ram");
    const auto target = at("Checkpoint");
    ASSERT_TRUE(target);
    // The target may lie to the left or the right, so the sideways distance is compared by its
    // absolute value while the height is fixed.
    EXPECT_NEAR(target->y, -2000, 0.01);
    EXPECT_GE(std::abs(target->x), 2000);
    EXPECT_LT(std::abs(target->x), 6000);
    EXPECT_TRUE(find("Checkpoint")->hasComponent("mis"));
    ram->submit("reached");
    EXPECT_TRUE(ram->completed);
    // The flight was already won, so this message must not turn it into a failure.
    ram->submit("fail");  // the head's loss after the hit
    EXPECT_FALSE(ram->failed);
}

TEST_F(ChallengeFlight, CosmicMissileTargetComesWithSpaceAndLeavingSpaceFails) {
    auto orbit = fly<CosmoMissileChallange>("orbitRam");
    // The target depends on being in space, so none exists during the climb.
    EXPECT_EQ(find("Checkpoint"), nullptr);
    orbit->submit("space");
    const auto target = find("Checkpoint");
    ASSERT_TRUE(target);
    EXPECT_TRUE(taskDone("space"));
    // A second report of space must keep the target already placed, which is why the same entity
    // is expected and not just some entity.
    orbit->submit("space");
    EXPECT_EQ(find("Checkpoint"), target);
    // Returning to the sky ends the flight, and the target has to be taken out of the world with
    // it.
    orbit->submit("sky");
    EXPECT_TRUE(orbit->failed);
    EXPECT_TRUE(list->isFailed());
    EXPECT_EQ(find("Checkpoint"), nullptr);
}

TEST_F(ChallengeFlight, RaceMarksAlternateSidesAddTimeAndTheClockRunsOut) {
    auto zigzag = fly<RaceChallange>("zigzag");
    EXPECT_EQ(zigzag->timeLeft(), 60);
    // Which side comes first is not fixed, so its x is remembered and the later marks are compared
    // with it.
    const double firstX = at("Checkpoint")->x;
    EXPECT_NEAR(std::abs(firstX), 5000, 0.01);
    EXPECT_NEAR(at("Checkpoint")->y, -2000, 0.01);
    zigzag->submit("reached");
    EXPECT_NEAR(at("Checkpoint")->x, 0, 0.01);  // back across to the start's x
    // Each mark reached adds 30 frames: 60 becomes 90, and the second mark brings it to 120.
    EXPECT_EQ(zigzag->timeLeft(), 90);
    zigzag->submit("reached");
    EXPECT_NEAR(at("Checkpoint")->x, firstX, 0.01);

    // Uses up exactly the 120 frames. A clock at 0 has not failed yet; the failure comes with the
    // update after that.
    for (int frame = 0; frame < 120; ++frame) {
        zigzag->update();
    }
    EXPECT_EQ(zigzag->timeLeft(), 0);
    EXPECT_FALSE(zigzag->failed);
    zigzag->update();
    EXPECT_TRUE(zigzag->failed);
    EXPECT_TRUE(list->isFailed());
    EXPECT_EQ(find("Checkpoint"), nullptr);

    // The next flight's first mark is on the side this one would have used next.
    fly<RaceChallange>("zigzag");
    // Each mark is set 5000 from the last on alternating sides: the three so far went out, back
    // and out again, so the next step goes the other way, and from the start's x of 0 that gives
    // the opposite sign.
    EXPECT_NEAR(at("Checkpoint")->x, -firstX, 0.01);
}

TEST_F(ChallengeFlight, RaceCompletesAtTheLastMark) {
    auto zigzag = fly<RaceChallange>("zigzag");
    for (int mark = 0; mark < 3; ++mark) {
        WorldLinks::submitToChallenge("reached");  // as the mark tells the selected challenge
    }
    EXPECT_TRUE(zigzag->completed);
    EXPECT_TRUE(list->isComplete());
    EXPECT_EQ(find("Checkpoint"), nullptr);
    zigzag->update();
    // The start of 60 plus twice 30. The third mark ends the race instead of adding time, and the
    // update after it takes nothing off.
    EXPECT_EQ(zigzag->timeLeft(), 120);  // two marks' time added, and the clock stopped
}

TEST_F(ChallengeFlight, CosmicRaceRunsNoClockBeforeSpaceAndFailsOnLeavingIt) {
    auto orbit = fly<CosmoRaceChallange>("orbitRace");
    EXPECT_EQ(list->tasks().front()->id, "space");
    // Still below space, so this frame must not be counted and the clock keeps its full 1800.
    orbit->update();
    EXPECT_EQ(orbit->timeLeft(), 1800);
    EXPECT_EQ(find("Checkpoint"), nullptr);
    orbit->submit("space");
    orbit->update();
    EXPECT_EQ(orbit->timeLeft(), 1799);
    EXPECT_NEAR(at("Checkpoint")->y, -30000, 0.01);
    // Any other place than space ends the race, not only the sky.
    orbit->submit("mars");
    EXPECT_TRUE(orbit->failed);

    // The new flight must forget the failure. This race has a single mark, so one report completes
    // it.
    orbit = fly<CosmoRaceChallange>("orbitRace");
    orbit->submit("space");
    orbit->submit("reached");
    EXPECT_TRUE(orbit->completed);
}

TEST_F(ChallengeFlight, SpeedRacePassesWaypointsByXAndFailsWhenTheClockRunsOut) {
    auto dash = fly<SpeedRaceBaseChallenge>("dash");
    ASSERT_TRUE(find("raceStart"));
    EXPECT_TRUE(game->hasComponent("border"));
    EXPECT_NEAR(at("Checkpoint")->x, 2000, 0.01);
    EXPECT_NEAR(at("Checkpoint")->y, 150, 0.01);
    // Standing exactly at the waypoint's x is not enough; the rocket has to be beyond it, whatever
    // its height.
    moveRocket({2000, 100});
    dash->update();
    EXPECT_FALSE(taskDone("chp0"));
    moveRocket({2001, 100});
    dash->update();
    EXPECT_TRUE(taskDone("chp0"));
    // Two updates took 2 frames off 1800 and the waypoint added 150, which leaves 1948.
    EXPECT_EQ(dash->timeLeft(), 1800 - 2 + 150);
    EXPECT_NEAR(at("Checkpoint")->x, 4000, 0.01);
    // The second waypoint is the last, and finishing also removes the border that the start put on
    // the game entity.
    moveRocket({4001, 100});
    dash->update();
    EXPECT_TRUE(dash->completed);
    EXPECT_TRUE(list->isComplete());
    EXPECT_FALSE(game->hasComponent("border"));
    EXPECT_EQ(find("Checkpoint"), nullptr);

    // The rocket still stands past both waypoints, so it must go back before the new flight or the
    // first update would count one as passed.
    moveRocket({0, 100});
    dash = fly<SpeedRaceBaseChallenge>("dash");
    // Brings the clock from 1800 to 0 without a failure. The update after the loop is the one that
    // fails.
    for (int frame = 0; frame < 1800; ++frame) {
        dash->update();
    }
    EXPECT_FALSE(dash->failed);
    dash->update();
    EXPECT_TRUE(dash->failed);
    EXPECT_TRUE(list->isFailed());
}

TEST_F(ChallengeFlight, SpeedRaceMarkerSpacingStartsFromTheRowInEveryFlight) {
    for (int flight = 0; flight < 2; ++flight) {
        auto dash = fly<SpeedRaceBaseChallenge>("dash");
        // The distance to the first marker is drawn from 500 up to 700 each time, so a spacing
        // grown in one flight must not carry over.
        EXPECT_GE(dash->distToNewBonus(), 500) << flight;
        EXPECT_LT(dash->distToNewBonus(), 700) << flight;
    }
    auto dash = challenge<SpeedRaceBaseChallenge>("dash");
    // Flying left pushes the next marker further off; flying right past it draws the next distance
    // from the grown spacing.
    moveRocket({-100, 100});
    // Moving 100 to the left adds 100 to the remaining distance, so at least 600 is left.
    dash->update();
    const double pushed = dash->distToNewBonus();
    EXPECT_GE(pushed, 600);
    // From -100 this is a move of the remaining distance plus 1, just enough to pass the point.
    // The new draw then starts at 1500 in place of 500.
    moveRocket({pushed - 99, 100});
    dash->update();
    EXPECT_GE(dash->distToNewBonus(), 1500);
    EXPECT_LT(dash->distToNewBonus(), 1700);
    // A name that is not among the markers must be ignored.
    dash->submit("picked", "no such marker");
}

TEST_F(ChallengeFlight, SpeedRaceMarkersAppearAheadAndLeaveWhenPickedOrFarBehind) {
    auto dash = fly<SpeedRaceBaseChallenge>("longDash");
    // Moves the rocket one unit past the point where the next marker is due. The argument must be
    // the rocket's present x, since the remaining distance is counted from there.
    const auto placeOne = [&](double fromX) {
        moveRocket({fromX + dash->distToNewBonus() + 1, 100});
        dash->update();
    };
    placeOne(0);
    ASSERT_EQ(dash->bonuses().size(), 1U);
    // Copied, because the list of names changes while the test goes on.
    const std::string first = dash->bonuses().front();
    const auto marker = at(first);
    ASSERT_TRUE(marker);
    const double rocketX = body->position().x;
    EXPECT_NEAR(marker->x, rocketX + 2000, 0.01);
    EXPECT_GE(marker->y, -200);
    EXPECT_LE(marker->y, 50);

    placeOne(rocketX);
    ASSERT_EQ(dash->bonuses().size(), 2U);
    // Picking the newer marker must remove that one by name and leave the older one in place.
    WorldLinks::submitToChallenge("picked", dash->bonuses().back());
    EXPECT_EQ(dash->bonuses(), std::vector<std::string>{first});

    // Puts the marker 1501 behind the rocket, far enough for it to be given up. It must leave the
    // list and be handed to the destroyer exactly once. Only this name is counted, because the
    // long jump may itself bring up another marker.
    moveRocket({marker->x + 1501, 100});
    dash->update();
    EXPECT_EQ(std::count(dash->bonuses().begin(), dash->bonuses().end(), first), 0);
    EXPECT_EQ(std::count(destroyer->entities.begin(), destroyer->entities.end(), first), 1);
}

}  // namespace
}  // namespace velmorra
