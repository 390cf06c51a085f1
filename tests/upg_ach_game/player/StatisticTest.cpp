/*
 * Checks the path from a named variable to its statistics and on to their watchers. A sent value
 * is folded into each statistic of that variable by the statistic's rule, and the result is then
 * reported to its watchers, last added first. Watchers are held weakly and may change the list or
 * send values in the middle of a pass. The later tests take the same statistics through the save
 * store, where loading also drops watchers.
 */
#include "upg_ach_game/player/Statistic.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Run.h"
#include "support/data/UserData.h"

namespace velmorra {
namespace {

/// Records what a watched statistic reports, and can drop itself on the first call.
struct Watcher {
    std::vector<double> seen;
    // Not owned. It must be set before the first call when dropOnFirstCall is on.
    Statistic* statistic = nullptr;
    bool dropOnFirstCall = false;
    void onValue(double value) {
        seen.push_back(value);
        if (dropOnFirstCall) {
            // Removal matches the owner's address together with the method, under the fixed name
            // "st_h".
            statistic->removeCallback("st_h", this, &Watcher::onValue);
        }
    }
};

TEST(Statistic, RulesFoldValuesAsWritten) {
    struct Case {
        Stat::Rule rule;
        double start;
        std::vector<double> sent;
        double expected;
    };
    // The start value takes part in the fold. The minimum starts at 10 because from 0 it would
    // never move, and the average is a running midpoint: (10 + 20) / 2 = 15, then (15 + 20) / 2 =
    // 17.5.
    const Case cases[] = {
        {Stat::summ, 0, {5, 3, 8}, 16},      {Stat::max, 0, {5, 3, 8}, 8},  {Stat::min, 10, {5, 3, 8}, 3},
        {Stat::avarage, 10, {20, 20}, 17.5}, {Stat::replace, 4, {7, 2}, 2},
    };
    for (const Case& c : cases) {
        Stat stat(c.rule, "s", false, c.start);
        for (double v : c.sent) {
            stat.setValue(v);
        }
        EXPECT_DOUBLE_EQ(stat.getValue(), c.expected);
    }
}

TEST(Statistic, VariableFeedsItsStatisticsInCreationOrder) {
    Statistic statistic;
    auto total = statistic.createStat("h", Stat::summ, "st_total");
    // Starts at a value no sum here can give, so a rule that was not called would show.
    double totalSeenBySecond = -1;
    auto second = statistic.createStat(
        "h",
        [&](double a, double b) {
            // This rule runs while the variable is being sent. It reads 4 because the statistic
            // created earlier has already taken the value.
            totalSeenBySecond = total->getValue();
            return a + b;
        },
        "st_second");
    statistic.sendVar("h", 4);
    EXPECT_DOUBLE_EQ(totalSeenBySecond, 4);
    EXPECT_DOUBLE_EQ(second->getValue(), 4);
    statistic.sendVar("nobody", 1);  // no listener: nothing happens
    EXPECT_EQ(statistic.getStatByName("missing"), nullptr);
}

// A channel found before its variable has statistics, and before other variables are made, still feeds
// the statistics that join the variable later, as sending by the name does.
TEST(Statistic, AChannelKeepsItsVariableWhileOthersAreMade) {
    Statistic statistic;
    const Statistic::Channel h = statistic.channel("h");
    // Forty more variables make the variable storage grow. A channel tied to a place in storage
    // that moves would lose its variable here.
    for (int i = 0; i < 40; ++i) {
        statistic.createStat("v" + std::to_string(i), Stat::summ, "st_v" + std::to_string(i));
    }
    auto stat = statistic.createStat("h", Stat::summ, "st_h");
    statistic.send(h, 2);
    statistic.sendVar("h", 3);
    statistic.send(statistic.channel("h"), 4);
    // All three ways of sending reach the one statistic: 2 + 3 + 4 = 9. The next check shows that
    // nothing went to a neighbour instead.
    EXPECT_DOUBLE_EQ(stat->getValue(), 9);
    EXPECT_DOUBLE_EQ(statistic.getStatByName("st_v0")->getValue(), 0);
}

// The 3 does not change the maximum, but the watchers are still told, and they get the folded
// value 5 and not the 3 that was sent.
TEST(Statistic, MaxFiresOnEverySetWithItsUnchangedValue) {
    Statistic statistic;
    statistic.createStat("h", Stat::max, "st_h");
    auto watcher = std::make_shared<Watcher>();
    statistic.addCallback("st_h", watcher, &Watcher::onValue);
    for (double v : {5.0, 3.0, 8.0}) {
        statistic.sendVar("h", v);
    }
    EXPECT_EQ(watcher->seen, (std::vector<double>{5, 5, 8}));
}

TEST(Statistic, WatchersRunLastFirstAndMayDropThemselves) {
    Statistic statistic;
    statistic.createStat("h", Stat::replace, "st_h");
    std::vector<int> order;
    auto first = std::make_shared<Watcher>();
    auto dropper = std::make_shared<Watcher>();
    dropper->statistic = &statistic;
    dropper->dropOnFirstCall = true;
    statistic.addCallback("st_h", first, &Watcher::onValue);
    // Added last, so called first. Its removal of itself must not make the pass skip the watcher
    // that comes after it.
    statistic.addCallback("st_h", dropper, &Watcher::onValue);
    statistic.sendVar("h", 1);
    statistic.sendVar("h", 2);
    EXPECT_EQ(dropper->seen, (std::vector<double>{1}));
    EXPECT_EQ(first->seen, (std::vector<double>{1, 2}));
}

// A watcher that, mid-pass, drops one not yet called and adds another: the dropped one is not called,
// the new one waits for the next pass, and a watcher that sets a statistic starts a pass inside.
TEST(Statistic, WatchersChangedDuringAPassTakeEffectAsThePassStood) {
    Statistic statistic;
    statistic.createStat("h", Stat::replace, "st_h");
    statistic.createStat("g", Stat::replace, "st_g");
    auto dropped = std::make_shared<Watcher>();
    auto added = std::make_shared<Watcher>();
    auto inner = std::make_shared<Watcher>();
    struct Changer {
        Statistic* statistic;
        std::shared_ptr<Watcher> dropped, added;
        int calls = 0;
        void onValue(double value) {
            // The list changes on the first call alone, so the second pass shows the settled
            // result.
            if (calls++ == 0) {
                statistic->removeCallback("st_h", dropped.get(), &Watcher::onValue);
                statistic->addCallback("st_h", added, &Watcher::onValue);
            }
            // Starts a pass on another statistic while the pass on "st_h" is still under way; the
            // outer one must carry on correctly afterwards.
            statistic->sendVar("g", value * 10);
        }
    };
    auto changer = std::make_shared<Changer>(Changer{&statistic, dropped, added});
    // The order matters: the changer is added after this one and so runs before it, which leaves
    // this watcher still uncalled when it is dropped.
    statistic.addCallback("st_h", dropped, &Watcher::onValue);
    statistic.addCallback("st_h", changer, &Changer::onValue);
    statistic.addCallback("st_g", inner, &Watcher::onValue);

    statistic.sendVar("h", 1);
    EXPECT_TRUE(dropped->seen.empty());
    EXPECT_TRUE(added->seen.empty());
    EXPECT_EQ(inner->seen, (std::vector<double>{10}));
    // The changer and the added watcher remain.
    EXPECT_EQ(statistic.callbackCount("st_h"), 2u);

    statistic.sendVar("h", 2);
    EXPECT_TRUE(dropped->seen.empty());
    EXPECT_EQ(added->seen, (std::vector<double>{2}));
    EXPECT_EQ(inner->seen, (std::vector<double>{10, 20}));
}

// Adding does not look for duplicates, so each entry is called, while one removal takes out all
// entries that match.
TEST(Statistic, SameWatcherTwiceIsCalledTwiceAndRemovedTogether) {
    Statistic statistic;
    auto stat = statistic.createStat("h", Stat::replace, "st_h");
    auto watcher = std::make_shared<Watcher>();
    statistic.addCallback("st_h", watcher, &Watcher::onValue);
    statistic.addCallback("st_h", watcher, &Watcher::onValue);
    statistic.sendVar("h", 3);
    EXPECT_EQ(watcher->seen.size(), 2u);
    statistic.removeCallback("st_h", watcher.get(), &Watcher::onValue);
    EXPECT_EQ(statistic.callbackCount("st_h"), 0u);
    statistic.sendVar("h", 4);
    EXPECT_EQ(watcher->seen.size(), 2u);
}

TEST(Statistic, WatcherLapsesWithItsOwner) {
    Statistic statistic;
    statistic.createStat("h", Stat::replace, "st_h");
    auto watcher = std::make_shared<Watcher>();
    statistic.addCallback("st_h", watcher, &Watcher::onValue);
    // Drops the last owner, since the statistic holds no share. The next pass then also removes
    // the dead entry, so the count falls to 0.
    watcher.reset();
    statistic.sendVar("h", 1);  // must not call into the dead watcher
    EXPECT_EQ(statistic.callbackCount("st_h"), 0u);
}

TEST(Statistic, ResetRestoresOnlyTemporaryStatisticsWithoutTelling) {
    Statistic statistic;
    auto lasting = statistic.createStat("a", Stat::summ, "st_a");
    // The arguments after the name mark it temporary and start it at 2, so it stands at 7 before
    // the reset and at 2 after it.
    auto perFlight = statistic.createStat("b", Stat::summ, "st_b", true, 2);
    auto watcher = std::make_shared<Watcher>();
    statistic.sendVar("a", 5);
    statistic.sendVar("b", 5);
    // Added after the values were sent, so a report it received could come only from the reset.
    statistic.addCallback("st_b", watcher, &Watcher::onValue);
    statistic.reset();
    EXPECT_DOUBLE_EQ(lasting->getValue(), 5);
    EXPECT_DOUBLE_EQ(perFlight->getValue(), 2);
    EXPECT_TRUE(watcher->seen.empty());
    // Passing true resets lasting statistics as well.
    statistic.reset(true);
    EXPECT_DOUBLE_EQ(lasting->getValue(), 0);
}

}  // namespace
}  // namespace velmorra

namespace velmorra {
namespace {

class StatisticStoreTest : public testing::Test {
  protected:
    // The run member is built before this body executes, so the store is loaded inside a live run.
    StatisticStoreTest() { UserData::instance().loadLocal("dravelk2"); }
    platform::Run _run;
};

TEST_F(StatisticStoreTest, LoadForgetsWatchersAndSaveSkipsUnsavedStatistics) {
    Statistic statistic;
    auto saved = statistic.createStat("a", Stat::summ, "st_a");
    // The last argument excludes it from saving, which is why the store has no entry for it after
    // save().
    auto unsaved = statistic.createStat("b", Stat::summ, "st_b", true, 0, false);
    auto watcher = std::make_shared<Watcher>();
    statistic.sendVar("a", 7);
    statistic.sendVar("b", 3);
    statistic.save();
    EXPECT_EQ(UserData::instance().getData("st_a"), Value(7.0));
    EXPECT_TRUE(UserData::instance().getData("st_b").isNone());

    statistic.addCallback("st_a", watcher, &Watcher::onValue);
    // The saved statistic reads back its 7, while the unsaved one loses its 3 because the store
    // has nothing for it.
    statistic.load();
    EXPECT_DOUBLE_EQ(saved->getValue(), 7);
    EXPECT_DOUBLE_EQ(unsaved->getValue(), 0);
    EXPECT_EQ(UserData::instance().getData("st_b"), Value(0.0));  // the load stored its default
    statistic.sendVar("a", 1);
    EXPECT_TRUE(watcher->seen.empty());
}

// Text, a boolean, an infinity and a NaN all load as the statistic's start value of 0, so one bad
// entry cannot spread through later sums.
TEST_F(StatisticStoreTest, StoredValuesThatCannotBeRightReadAsTheDefault) {
    const Value damaged[] = {Value("lots"), Value(true), Value(std::numeric_limits<double>::infinity()),
                             Value(std::numeric_limits<double>::quiet_NaN())};
    for (const Value& value : damaged) {
        UserData::instance().setData("st_upgrRes", value);
        Stat balance(Stat::summ, "st_upgrRes", false, 0);
        balance.load();
        EXPECT_DOUBLE_EQ(balance.getValue(), 0) << value.toText();
    }
    // A whole number stored as an integer is still a number and is accepted, unlike the boolean
    // above.
    UserData::instance().setData("st_upgrRes", Value(std::int32_t{12}));
    Stat balance(Stat::summ, "st_upgrRes", false, 0);
    balance.load();
    EXPECT_DOUBLE_EQ(balance.getValue(), 12);
}

}  // namespace
}  // namespace velmorra
