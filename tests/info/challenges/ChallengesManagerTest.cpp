/*
 * Tests the catalogue without any real challenge: a fake one takes its state from its row and
 * counts the calls it receives. Rows go through a type table into the catalogue, the number of
 * done challenges opens groups of unlocks, and the selection is set and cleared. The first test
 * reads the game's own tables instead, and the others pass theirs in as text. The local catalogues
 * share the profile's UnlockManager, so what they open is read from there.
 */
#include "info/challenges/ChallengesManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "info/ProfileFixture.h"
#include "info/unlocks/UnlockManager.h"
#include "platform/display/MovieClip.h"
#include "support/data/XMLData.h"

namespace velmorra {
namespace {

/// A challenge that is bought or not as its row says, and counts what is asked of it.
struct FakeChallenge : BaseChallenge {
    explicit FakeChallenge(const XMLData& row)
        : BaseChallenge(row), done(row.getParam("done", "").toBool()) {}
    // Bought is enough to count as done, so the fake needs no flight. The counter lets a test see
    // how often the catalogue asks for a load.
    void load() override {
        ++loads;
        state = done ? STATE_BOUGHT : STATE_OPEN;
    }
    void accept() override { ++accepted; }
    bool done;
    int loads = 0;
    int accepted = 0;
};

// Only \"Cinfo\" is known here, so a row of any other type has nothing to build it.
ChallengeTypes fakeTypes() {
    ChallengeTypes types;
    types.add("Cinfo", [](const XMLData& row) { return std::make_shared<FakeChallenge>(row); });
    return types;
}

using Challenges = ProfileFixture;

TEST_F(Challenges, TheGamesTablesGiveNoChallengeAndFiveGroups) {
    ChallengesManager& catalogue = *profile().challenges;
    EXPECT_TRUE(catalogue.challanges().empty());
    EXPECT_EQ(catalogue.getCompletedNum(), 0);
    EXPECT_EQ(catalogue.selectedChallange(), nullptr);
    const auto& rows = catalogue.getUnlocks();
    ASSERT_EQ(rows.size(), 5U);
    // How many done challenges each group asks for, in the order of the keys unl_pt1 to unl_pt5.
    const std::int32_t numbers[] = {2, 5, 10, 16, 25};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->number, numbers[i]);
        EXPECT_EQ(rows[i]->key(), "unl_pt" + std::to_string(i + 1));
    }
    // Groups that are still locked are written out as 0 rather than left out of the save.
    profile().save();
    for (int group = 1; group <= 5; ++group) {
        EXPECT_EQ(stored("unl_pt" + std::to_string(group)), Value(0));
    }
}

TEST_F(Challenges, RowsOfKnownKindsJoinAndDoneOnesOpenGroups) {
    std::string rows = "<data>";
    for (int i = 0; i < 5; ++i) {
        rows += "<c" + std::to_string(i) + R"( type="Cinfo" done="1"/>)";
    }
    // One row is known but not done, one has an unknown type and one has no type. Only the first
    // of them joins the five, giving six challenges of which five are done.
    rows += R"(<open type="Cinfo"/><skipped type="Race" done="1"/><untyped done="1"/></data>)";
    ChallengesManager catalogue(profile().unlocks, fakeTypes(), {rows, {}});
    ASSERT_EQ(catalogue.challanges().size(), 6U);
    EXPECT_EQ(catalogue.getCompletedNum(), 5);

    // Five done meets the needs of 2 and 5 exactly but not of 10, so the first two groups open and
    // the third stays shut.
    catalogue.checkUnlocks();
    UnlockManager& keys = *profile().unlocks;
    EXPECT_FALSE(keys.isLocked("unl_pt1"));
    EXPECT_FALSE(keys.isLocked("unl_pt2"));
    EXPECT_TRUE(keys.isLocked("unl_pt3"));

    std::vector<std::shared_ptr<platform::MovieClip>> markers;
    for (int i = 0; i < 5; ++i) {
        auto marker = std::make_shared<platform::MovieClip>();
        auto light = std::make_shared<platform::MovieClip>();
        light->setName("light");
        marker->addChild(light);
        markers.push_back(marker);
    }
    // The same check also sets a \"light\" child on each marker, matched to the groups by
    // position, so only markers 0 and 1 are lit.
    catalogue.checkUnlocks(&markers);
    for (std::size_t i = 0; i < markers.size(); ++i) {
        EXPECT_EQ(markers[i]->getChildByName("light")->visible(), i < 2) << i;
    }
}

TEST_F(Challenges, SelectionIsToldAndClearedByALoad) {
    ChallengesManager catalogue(profile().unlocks, fakeTypes(), {R"(<data><a type="Cinfo"/></data>)", {}});
    // The type table builds nothing but FakeChallenge, so the unchecked cast holds.
    auto challenge = std::static_pointer_cast<FakeChallenge>(catalogue.challanges().front());
    // Selecting nothing is allowed and tells nobody, so the count of 1 below comes from the second
    // call alone.
    catalogue.setSelected(nullptr);
    catalogue.setSelected(challenge);
    EXPECT_EQ(challenge->accepted, 1);
    catalogue.load();
    EXPECT_EQ(catalogue.selectedChallange(), nullptr);
    // Building the catalogue loads each challenge once, and the explicit load() makes it two.
    EXPECT_EQ(challenge->loads, 2);
}

}  // namespace
}  // namespace velmorra
