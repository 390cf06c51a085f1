/*
 * Hint components are made from a help key, and bonuses carry one as "help" as long as the
 * profile's flag for their kind is unset. The tests check the class chosen for each key, that a
 * hint does not get in the way of a pickup, and that a saved flag still counts after a relaunch.
 */
#include "game/components/gameHelpers/hints/IngHelpComponent.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "game/builders/BonusBuilder.h"
#include "game/components/forBonuses/PickupFixture.h"
#include "game/components/gameHelpers/hints/PickupIngHelpComponent.h"
#include "game/components/gameHelpers/hints/SpeedUpIngHelpComponent.h"
#include "info/IngameHelpManager.h"
#include "info/ProfileFixture.h"

namespace velmorra {
namespace {

struct HintKind {
    const char* key;
    const std::type_info& kind;
};
// Keys without a class of their own, unknown ones included, get the plain IngHelpComponent and not
// null.
const HintKind kHintKinds[] = {
    {"ih_m", typeid(PickupIngHelpComponent)}, {"ih_f", typeid(PickupIngHelpComponent)},
    {"ih_r", typeid(PickupIngHelpComponent)}, {"ih_sg", typeid(SpeedUpIngHelpComponent)},
    {"ih_bo", typeid(IngHelpComponent)},      {"ih_so", typeid(IngHelpComponent)},
    {"ih_l", typeid(IngHelpComponent)},       {"ih_nonsense", typeid(IngHelpComponent)},
};

TEST(IngHelpComponentTest, EachKeyGetsTheHintOfItsKind) {
    for (const HintKind& hint : kHintKinds) {
        const auto made = IngHelpComponent::create(hint.key);
        // typeid on the dereferenced pointer gives the exact dynamic type, so a subclass would not
        // pass for its base.
        EXPECT_EQ(typeid(*made), hint.kind) << hint.key;
        EXPECT_EQ(made->type(), hint.key);
        EXPECT_FALSE(made->shown());
    }
}

using PickupHintTest = PickupFixture;

TEST_F(PickupHintTest, AHintedPickupPaysAsAnyOtherAndLeavesItsFlagAlone) {
    BonusBuilder::instance().prepair();
    giveRocketBody({0, 0});
    // The bonus appears right on the rocket's body, so a single tick is enough to collect it.
    const auto money = BonusBuilder::instance().createBonus("bns.SMoneyImg", {});
    ASSERT_TRUE(money->hasComponent("help"));
    tick();
    EXPECT_EQ(stats()._moneyFromPickups->getValue(), 50);
    EXPECT_TRUE(money->isDestroyed());
    // Collecting the bonus does not count as having seen its hint: the flag stays unset.
    EXPECT_FALSE(profile().ingHelp->data[IngameHelpManager::MONEY]);
}

using HintFlagTest = ProfileFixture;

TEST_F(HintFlagTest, ASetFlagSavedInOneLaunchKeepsItsKindUnhintedInTheNext) {
    profile().ingHelp->data[IngameHelpManager::REPAIR] = true;
    profile().save();
    launch();
    // The bonuses are prepared only after the relaunch, so they meet the flags as loaded from the
    // save. The money bonus is the control: its flag was never set, so it keeps its hint.
    BonusBuilder::instance().prepair();
    EXPECT_FALSE(BonusBuilder::instance().createBonus("bns.RepairImg", {})->hasComponent("help"));
    EXPECT_TRUE(BonusBuilder::instance().createBonus("bns.MMoneyImg", {})->hasComponent("help"));
}

}  // namespace
}  // namespace velmorra
