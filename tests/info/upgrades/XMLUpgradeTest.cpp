/*
 * Checks buying upgrades, directly and through the shop's buttons, and reading their levels from a
 * save. A purchase pays the next level's cost from the balance, adds it to the money spent, plays
 * a sound and updates the parts' totals; a refused one leaves level, balance and totals as they
 * were. The stat is worked out again from the stored level at launch. A hidden upgrade counts too,
 * but its clip stays covered until the shop is opened with its key unlocked.
 */
#include "info/upgrades/XMLUpgrade.h"

#include <gtest/gtest.h>

#include <memory>

#include "info/ProfileFixture.h"
#include "info/parts/PartStats.h"
#include "info/unlocks/UnlockKeys.h"
#include "info/unlocks/UnlockManager.h"
#include "info/upgrades/HiddenXMLUpgrade.h"
#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TouchEvent.h"
#include "upg_ach_game/player/UpgradeManager.h"

namespace velmorra {
namespace {

class Upgrades : public ProfileFixture {
  protected:
    // Looks the upgrade up on each call, so it follows the profile that launch() puts in place.
    std::shared_ptr<Upgrade> upgrade(const std::string& id) { return profile().upgrades->getUpgradeById(id); }
    double moneySpent() { return stats().moneySpent->getValue(); }
    double balance() { return stats().upgradeResuorse->getValue(); }

    /// A window with a clip per upgrade, each with its buy button, and a cover for the hidden ones.
    std::shared_ptr<platform::MovieClip> window() {
        // The names tie the window to the upgrades: the upgrade's id for its clip, `buyBtn` inside
        // it, and the id with `_h` for the cover, such as up_boost_h.
        auto made = std::make_shared<platform::MovieClip>();
        for (const auto& each : profile().upgrades->list()) {
            auto clip = std::make_shared<platform::MovieClip>();
            clip->setName(each->id());
            auto button = std::make_shared<platform::MovieClip>();
            button->setName("buyBtn");
            clip->addChild(button);
            made->addChild(clip);
            auto cover = std::make_shared<platform::MovieClip>();
            cover->setName(each->id() + "_h");
            made->addChild(cover);
        }
        return made;
    }
};

TEST_F(Upgrades, BuyingALevelPaysItsCostAndRaisesItsStatForGood) {
    giveMoney(50);
    ASSERT_TRUE(upgrade("up_money")->purchase());
    EXPECT_EQ(balance(), 0) << "a balance equal to the cost buys";
    EXPECT_EQ(moneySpent(), 50);
    EXPECT_EQ(sounds->bought, 1);
    EXPECT_EQ(parts().getStat(PartStats::MONEY), 1.1);
    profile().save();
    launch();
    EXPECT_EQ(upgrade("up_money")->level(), 1);
    // Still 1 + 0.1: the level is applied once at launch, not on top of the earlier total.
    EXPECT_EQ(parts().getStat(PartStats::MONEY), 1.1);
    EXPECT_EQ(moneySpent(), 50);
}

TEST_F(Upgrades, RefusalsChangeNothing) {
    // One short of the first level's 50.
    giveMoney(49);
    EXPECT_FALSE(upgrade("up_money")->purchase());
    EXPECT_EQ(sounds->refused, 1);
    EXPECT_EQ(upgrade("up_money")->level(), 0);
    EXPECT_EQ(balance(), 49);
    EXPECT_EQ(moneySpent(), 0);

    // 10 is the top level, so there is no next level to pay for, however large the balance.
    writeSave(R"({"up_fuel": 10, "st_upgrRes": 100000.0})");
    launch();
    EXPECT_FALSE(upgrade("up_fuel")->purchase());
    EXPECT_EQ(sounds->refused + sounds->bought, 0) << "the top level plays nothing";
    EXPECT_EQ(balance(), 100000);
    EXPECT_EQ(parts().getStat(PartStats::FUEL_COST), 150);
}

TEST_F(Upgrades, TheBuyButtonBuysTheNextLevelAndShowsIt) {
    giveMoney(170);
    const auto shop = window();
    int afterPurchase = 0;
    profile().upgrades->activate(*shop, [&] { ++afterPurchase; });
    const auto clip = shop->child<platform::MovieClip>("up_money");
    ASSERT_TRUE(clip);
    for (int i = 0; i < 3; ++i) {
        platform::Event click(platform::TouchEvent::CLICK, true);
        clip->getChildByName("buyBtn")->dispatchEvent(click);
    }
    EXPECT_EQ(upgrade("up_money")->level(), 2) << "50 and 120 bought, 250 refused";
    EXPECT_EQ(afterPurchase, 2);
    EXPECT_EQ(sounds->refused, 1);
    // The balance is 0, so a click that still reached the upgrade would count a second refusal.
    profile().upgrades->deactivate();
    platform::Event click(platform::TouchEvent::CLICK, true);
    clip->getChildByName("buyBtn")->dispatchEvent(click);
    EXPECT_EQ(sounds->refused, 1) << "unwired";
}

TEST_F(Upgrades, HiddenUpgradeIsRevealedOnTheFirstVisitAfterItsKeyOpens) {
    auto shop = window();
    const auto boost = std::dynamic_pointer_cast<HiddenXMLUpgrade>(upgrade("up_boost"));
    ASSERT_TRUE(boost);
    EXPECT_EQ(parts().getStat(PartStats::BOOSTER_MOD), 1) << "hidden values count all the same";
    boost->activate(*shop);
    EXPECT_TRUE(boost->hidden);
    EXPECT_TRUE(shop->getChildByName("up_boost_h")->visible());
    EXPECT_FALSE(shop->getChildByName("up_boost")->visible());
    boost->deactivate();

    profile().unlocks->unlock(UnlockKeys::UP_BOOST);
    EXPECT_TRUE(boost->hidden) << "only the shop reveals it";
    boost->activate(*shop);
    EXPECT_FALSE(boost->hidden);
    EXPECT_FALSE(shop->getChildByName("up_boost_h")->visible());
    EXPECT_TRUE(shop->getChildByName("up_boost")->visible());

    profile().load();
    EXPECT_TRUE(std::dynamic_pointer_cast<HiddenXMLUpgrade>(upgrade("up_boost"))->hidden)
        << "a reload before the save hides it again";
    profile().unlocks->unlock(UnlockKeys::UP_BOOST);
    // `boost` is still the profile's own object after load(), so the reveal on this visit is what
    // the save below stores.
    boost->activate(*shop);
    profile().save();
    EXPECT_EQ(stored("_hup_boost"), Value(false));
    launch();
    EXPECT_FALSE(std::dynamic_pointer_cast<HiddenXMLUpgrade>(upgrade("up_boost"))->hidden);
}

TEST_F(Upgrades, DamagedLevelsReadInsideTheLadder) {
    struct Case {
        const char* save;
        std::int32_t level;
        double money;
    };
    // Too high is held to 10 and too low to 0. A text or a number with a decimal point reads as 0,
    // even 2.0. The stat follows as 1 + 0.1 * level, so level 2 gives 1.2.
    const Case cases[] = {
        {R"({"up_money": 99})", 10, 2}, {R"({"up_money": -4})", 0, 1},  {R"({"up_money": "3"})", 0, 1},
        {R"({"up_money": 2.0})", 0, 1}, {R"({"up_money": 2})", 2, 1.2},
    };
    for (const Case& c : cases) {
        writeSave(c.save);
        launch();
        EXPECT_EQ(upgrade("up_money")->level(), c.level) << c.save;
        EXPECT_EQ(parts().getStat(PartStats::MONEY), c.money) << c.save;
    }
}

}  // namespace
}  // namespace velmorra
