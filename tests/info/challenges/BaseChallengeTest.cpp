/*
 * Checks the life of a challenge apart from how each kind is flown: built from a table row, opened
 * by a statistic, bought or completed, paid, stored and shown as a tile. Most tests take a
 * challenge from the fixture's catalogue, change money, statistics or the completed flag, and then
 * compare its state with the profile's money, job count and engine power. The state decides what a
 * completion is worth, so the order of buying, completing and loading matters throughout. Flights
 * are mostly shortened by setting the completed flag by hand before complete() is called.
 */
#include "info/challenges/BaseChallenge.h"

#include <gtest/gtest.h>

#include "info/challenges/BlackHoleChallange.h"
#include "info/challenges/CargoChallange.h"
#include "info/challenges/ChallengeFlightFixture.h"
#include "info/challenges/CosmoMissileChallange.h"
#include "info/challenges/CosmoRaceChallange.h"
#include "info/challenges/GatherInfoChallange.h"
#include "info/challenges/ReturnChallange.h"
#include "info/challenges/SpeedRaceBaseChallenge.h"
#include "info/challenges/WeakCargoChallange.h"
#include "info/parts/PartStats.h"
#include "info/unlocks/UnlockManager.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TouchEvent.h"

namespace velmorra {
namespace {

using Challenge = ChallengeFlightFixture;

TEST_F(Challenge, EveryKnownTypeOfTheTableIsBuiltAndTheMisspeltOneSkipped) {
    // The row of unknown type is left out without disturbing the others, so the lookup of
    // \"mystery\" gives null.
    ASSERT_EQ(catalogue().challanges().size(), 13U);
    EXPECT_EQ(challenge("mystery"), nullptr);
    EXPECT_TRUE(challenge<CargoChallange>("haul"));
    EXPECT_TRUE(challenge<WeakCargoChallange>("soft"));
    EXPECT_TRUE(challenge<GatherInfoChallange>("lostSurvey"));
    EXPECT_TRUE(challenge<CosmoMissileChallange>("orbitRam"));
    EXPECT_TRUE(challenge<CosmoRaceChallange>("orbitRace"));
    EXPECT_TRUE(challenge<SpeedRaceBaseChallenge>("dash"));
    // The row for haul names no price, and its reward of 150 gives 300, while ram carries its own
    // price of 50.
    EXPECT_EQ(challenge("haul")->buyout, 300);  // twice the reward when absent
    EXPECT_EQ(challenge("ram")->buyout, 50);
    EXPECT_TRUE(challenge("ram")->_decreaseHP && challenge("ram")->needArrow);
    EXPECT_FALSE(challenge("haul")->needArrow);
}

TEST_F(Challenge, RewardIsPaidForEveryCompletedFlightButJobsAndBonusOnlyTheFirstTime) {
    const double power = parts().getStat(PartStats::POWER);
    auto haul = fly("haul");
    haul->complete();  // not completed: nothing
    EXPECT_EQ(money(), 0);

    // Setting the flag stands in for reaching the altitude, since complete() looks at the flag and
    // not at the rocket.
    haul->completed = true;
    haul->complete();
    EXPECT_EQ(money(), 150);
    EXPECT_EQ(jobs(), 1);
    EXPECT_DOUBLE_EQ(parts().getStat(PartStats::POWER), power + 25);
    EXPECT_TRUE(haul->wasCompleted());

    // Second flight of the same challenge, now already complete: 150 is paid again for 300 in all,
    // but the job count stays 1 and the power stays 25 up, not 50.
    haul->prepair();
    haul->completed = true;
    haul->complete();
    EXPECT_EQ(money(), 300);
    EXPECT_EQ(jobs(), 1);
    EXPECT_DOUBLE_EQ(parts().getStat(PartStats::POWER), power + 25);
}

// A closed challenge stays closed when completed, so each completion is paid and counted as a first one,
// and its bonus adds up: twice 10 on the basic engine's 150 is 170.
TEST_F(Challenge, AClosedChallengeAddsItsBonusAtEveryCompletion) {
    const double power = parts().getStat(PartStats::POWER);
    // Pins the starting power, so that the 170 at the end can be read as two bonuses of 10.
    ASSERT_DOUBLE_EQ(power, 150);
    for (int flight = 1; flight <= 2; ++flight) {
        auto trip = fly("roundTrip");
        ASSERT_EQ(trip->state, BaseChallenge::STATE_CLOSED);
        trip->completed = true;
        trip->complete();
        // Completing does not move a closed challenge on, which is why the next round is again
        // treated as a first completion.
        EXPECT_EQ(trip->state, BaseChallenge::STATE_CLOSED);
        // The reward is 80 a flight, so the money reads 80 and then 160, with the job count
        // keeping step.
        EXPECT_EQ(money(), 80 * flight);
        EXPECT_EQ(jobs(), flight);
    }
    EXPECT_DOUBLE_EQ(parts().getStat(PartStats::POWER), 170);
}

TEST_F(Challenge, BonusOfACompleteChallengeOutlivesProfileLoadsAndLaunches) {
    const double power = parts().getStat(PartStats::POWER);
    auto haul = fly("haul");
    haul->completed = true;
    haul->complete();
    profile().save();
    // Loading twice shows that the bonus is put back once per load and does not pile up on the
    // previous one.
    profile().load();
    EXPECT_DOUBLE_EQ(parts().getStat(PartStats::POWER), power + 25);
    profile().load();
    EXPECT_DOUBLE_EQ(parts().getStat(PartStats::POWER), power + 25);

    launch();
    // The launch brings up a profile whose catalogue is not the fixture's, so the fixture table
    // has to be installed again. Building the manager already loads the stored states, and with
    // them the bonus, so no load() call follows.
    profile().challenges = std::make_shared<ChallengesManager>(profile().unlocks, ChallengeTypes::game(),
                                                               ChallengesManager::Tables{table(), {}});
    EXPECT_EQ(profile().challenges->challanges().front()->state, BaseChallenge::STATE_COMPLETE);
    EXPECT_DOUBLE_EQ(profile().parts->getStat(PartStats::POWER), power + 25);
}

TEST_F(Challenge, BuyingNeedsTheMoneyAndIsRefusedOnceBoughtOrComplete) {
    auto ram = challenge("ram");
    // One short of the price of 50: the purchase is refused with a sound and the state does not
    // move.
    giveMoney(49);
    EXPECT_FALSE(ram->buy());
    EXPECT_EQ(sounds->refused, 1);
    EXPECT_EQ(ram->state, BaseChallenge::STATE_OPEN);

    giveMoney(1);
    EXPECT_TRUE(ram->buy());
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(stats().getStatByName("st_moneySpent")->getValue(), 50);
    EXPECT_EQ(ram->state, BaseChallenge::STATE_BOUGHT);
    // A bought challenge counts towards the completed number just as a flown one does.
    EXPECT_EQ(catalogue().getCompletedNum(), 1);

    // Far more than the price, so the refusal that follows can come only from the state, and no
    // money may be taken.
    giveMoney(500);
    EXPECT_FALSE(ram->buy());
    EXPECT_EQ(money(), 500);
    EXPECT_EQ(ram->state, BaseChallenge::STATE_BOUGHT);

    // A bought challenge's first completion still counts as a first one.
    ram->completed = true;
    ram->complete();
    EXPECT_EQ(jobs(), 1);
    EXPECT_EQ(ram->state, BaseChallenge::STATE_COMPLETE);
    EXPECT_FALSE(ram->buy());
    // The 500 left from before plus the reward of 90 for this completion. The refused purchase in
    // between took nothing.
    EXPECT_EQ(money(), 590);
    EXPECT_EQ(ram->state, BaseChallenge::STATE_COMPLETE);
    // Of the four attempts to buy, one succeeded, so its sound was played once.
    EXPECT_EQ(sounds->bought, 1);
}

TEST_F(Challenge, StatisticOpensAClosedChallengeAtItsValue) {
    auto trip = challenge("roundTrip");
    ASSERT_EQ(trip->state, BaseChallenge::STATE_CLOSED);
    EXPECT_EQ(trip->getRequirements(), "Reach designated altitude");
    int opened = 0;
    // Counts the openings, so that a height above 500 later on can be shown not to open the
    // challenge a second time.
    trip->activateOnOpenCallback([&](BaseChallenge&, platform::Event*) { ++opened; });

    stats().sendVar(GameStatistic::HEIGHT, 499);
    EXPECT_EQ(trip->state, BaseChallenge::STATE_CLOSED);
    EXPECT_EQ(trip->getProgress(), "Progress: 499/500");
    // Reaching the value exactly is enough. The state, the progress text and the unlock key change
    // together.
    stats().sendVar(GameStatistic::HEIGHT, 500);
    EXPECT_EQ(trip->state, BaseChallenge::STATE_OPEN);
    EXPECT_EQ(trip->getProgress(), "Open");
    EXPECT_FALSE(profile().unlocks->isLocked("unl_roundTrip"));
    EXPECT_EQ(opened, 1);
    stats().sendVar(GameStatistic::HEIGHT, 900);
    EXPECT_EQ(opened, 1);  // the check was taken off
}

TEST_F(Challenge, UnknownCheckStatLeavesItClosedAndCrashesNothing) {
    auto sealed = challenge("sealed");
    EXPECT_EQ(sealed->state, BaseChallenge::STATE_CLOSED);
    // Attaching the statistics once more must pass over the unknown name. The challenge then falls
    // back to a dash for its requirement and to 0 of 1 for its progress.
    catalogue().initStat(stats());
    EXPECT_EQ(sealed->getRequirements(), "-");
    EXPECT_EQ(sealed->getProgress(), "Progress: 0/1");
    EXPECT_FALSE(sealed->checkConditions());
    // A row without checkStat loads open even over a stored 0.
    UserData::instance().setData("abyss", 0);
    catalogue().load();
    EXPECT_EQ(challenge("abyss")->state, BaseChallenge::STATE_OPEN);
}

TEST_F(Challenge, TileShowsTheStateAndTakesClicksOnlyOnceOpen) {
    auto tiles = std::make_shared<platform::MovieClip>();
    // Builds the clip tree a tile needs: the clip carries the challenge's id as its name, and the
    // four marks are children found by name. The names must match exactly for the catalogue to
    // connect them.
    const auto tile = [&](const std::string& id) {
        auto clip = std::make_shared<platform::MovieClip>();
        clip->setName(id);
        for (const char* mark : {"cover", "wasCompleted", "wasBought", "imgHolder"}) {
            auto child = std::make_shared<platform::MovieClip>();
            child->setName(mark);
            clip->addChild(child);
        }
        tiles->addChild(clip);
        return clip;
    };
    const auto ramTile = tile("ram");
    const auto tripTile = tile("roundTrip");
    std::vector<std::string> clicked;
    catalogue().activateImages(*tiles,
                               [&](BaseChallenge& c, platform::Event*) { clicked.push_back(c.id()); });
    // The cover lies over a closed challenge only, and a tile that has just been activated shows
    // the current state without waiting for a change.
    EXPECT_TRUE(tripTile->getChildByName("cover")->visible());
    EXPECT_FALSE(ramTile->getChildByName("cover")->visible());
    EXPECT_FALSE(ramTile->getChildByName("wasBought")->visible());

    // Each click uses an event of its own, so no state left from one dispatch can affect the next.
    platform::Event click(platform::TouchEvent::CLICK);
    ramTile->dispatchEvent(click);
    platform::Event closedClick(platform::TouchEvent::CLICK);
    tripTile->dispatchEvent(closedClick);
    // The click on the closed tile went unreported, although both tiles were activated in the same
    // call.
    EXPECT_EQ(clicked, std::vector<std::string>{"ram"});

    giveMoney(50);
    // The purchase must reach the tile while it is active, with no second call to activateImages.
    ASSERT_TRUE(challenge("ram")->buy());
    EXPECT_TRUE(ramTile->getChildByName("wasBought")->visible());

    // After this the tile still exists and still receives the event, but the callback must no
    // longer run, so the count stays at 1.
    catalogue().deactivateImages();
    platform::Event lateClick(platform::TouchEvent::CLICK);
    ramTile->dispatchEvent(lateClick);
    EXPECT_EQ(clicked.size(), 1U);
}

TEST_F(Challenge, FailAfterSuccessChangesNothingAndTheListShowsFailureOtherwise) {
    auto haul = fly("haul");
    // This is haul's target altitude, so the update completes it before the failure arrives.
    moveRocket({0, -20000});
    haul->update();
    haul->submit("fail");
    EXPECT_TRUE(haul->completed);
    EXPECT_FALSE(haul->failed);
    EXPECT_FALSE(list->isFailed());

    // Nothing has been completed here, so the same message does mark the challenge as failed.
    fly("soft")->submit("fail");
    EXPECT_TRUE(challenge("soft")->failed);
    EXPECT_EQ(list, nullptr);  // weak cargo shows no list
}

}  // namespace
}  // namespace velmorra
