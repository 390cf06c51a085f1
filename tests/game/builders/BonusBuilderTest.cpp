/*
 * Checks what BonusBuilder assembles for ordinary pick-ups and for speed race markers: component
 * lists, collision circles, layers, names and reward powers. Several results depend on shared
 * state at the time of building, namely the stats of the rocket's parts, the radar, and the help
 * flags of the profile. The tests therefore change that state first and then build new pick-ups to
 * see the effect.
 */
#include "game/builders/BonusBuilder.h"

#include <gtest/gtest.h>

#include "game/components/forBonuses/BonusArrowComponent.h"
#include "game/components/forBonuses/BonusFuelComponent.h"
#include "game/components/forBonuses/BonusMoneyComponent.h"
#include "game/components/forBonuses/BonusRepairComponent.h"
#include "game/components/forBonuses/PickupFixture.h"
#include "game/components/forObjects/SpeedRaceBonusComponent.h"
#include "game/components/gameHelpers/hints/PickupIngHelpComponent.h"
#include "game/components/gui/radar/RadarComponent.h"
#include "info/IngameHelpManager.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/physics/CircleCollisionShape.h"
#include "settings/GameSettings.h"

namespace velmorra {
namespace {

using BonusBuilderTest = PickupFixture;

// The reward classes are tried in turn by dynamic cast, since the "bonus" component may be of any
// of them. A missing or different reward gives -1, which matches no expected power. The pick-up
// itself must not be null, so an unknown key cannot be passed through here.
std::int32_t powerOf(const std::shared_ptr<platform::Entity>& pickup) {
    const auto reward = pickup->component("bonus");
    if (const auto money = std::dynamic_pointer_cast<BonusMoneyComponent>(reward)) {
        return money->power();
    }
    if (const auto fuel = std::dynamic_pointer_cast<BonusFuelComponent>(reward)) {
        return fuel->power();
    }
    const auto repair = std::dynamic_pointer_cast<BonusRepairComponent>(reward);
    return repair ? repair->power() : -1;
}

struct Worth {
    const char* key;
    std::int32_t plain;
    /// With 15 of the kind's multiplier stat: the power times 1.15, cut toward zero.
    std::int32_t raised;
};
constexpr Worth kWorths[] = {
    {"bns.SMoneyImg", 50, 57},
    {"bns.MMoneyImg", 60, 69},
    {"bns.BMoneyImg", 70, 80},
    {"bns.VBMoneyImg", 80, 92},
    // 100 x 1.15 lies just below 115 in floating point.
    {"bns.SFuelImg", 100, 114},
    {"bns.MFuelImg", 120, 138},
    {"bns.RepairImg", 150, 172},
};

TEST_F(BonusBuilderTest, PowerIsTheBaseTimesThePartsMultiplierCutAtBuildTime) {
    auto& builder = BonusBuilder::instance();
    // The plain powers have to be read before any stat is added, because the second pass builds
    // the same keys with the raised multipliers.
    for (const Worth& worth : kWorths) {
        EXPECT_EQ(powerOf(builder.createBonus(worth.key, {})), worth.plain) << worth.key;
    }
    // One stat for each reward class: money, fuel and repair. Leaving one out would keep the
    // powers of its rows at their plain values.
    for (const char* stat : {"money_gath", "refueling", "repair"}) {
        parts().addStat(stat, 15);
    }
    for (const Worth& worth : kWorths) {
        EXPECT_EQ(powerOf(builder.createBonus(worth.key, {})), worth.raised) << worth.key;
    }
}

TEST_F(BonusBuilderTest, APickupIsAStillSensorCircleWithItsPictureAtThePoint) {
    const auto pickup = BonusBuilder::instance().createBonus("bns.MFuelImg", {120, -900});
    ASSERT_TRUE(pickup);
    EXPECT_EQ(pickup->name(), "bonus1");
    // The exact list also proves that no "help" or "reg" component is attached in the fixture's
    // starting state.
    EXPECT_EQ(pickup->componentNames(), (std::vector<std::string>{"Spatial", "Render", "bonus"}));
    const auto body = pickup->component<platform::PhysicsBodyComponent>("Spatial");
    // The body neither moves nor turns, and its circle is a trigger, so contact is reported
    // without pushing the rocket.
    EXPECT_FALSE(body->canMove());
    EXPECT_FALSE(body->canRotate());
    EXPECT_EQ(body->size(), (platform::Point{kPictureWidth, kPictureHeight}));
    EXPECT_EQ(body->position(), (platform::Point{120, -900}));
    ASSERT_EQ(body->collisionShapes()->size(), 1U);
    const auto circle =
        std::dynamic_pointer_cast<platform::CircleCollisionShape>(body->collisionShapes()->front());
    ASSERT_TRUE(circle);
    EXPECT_TRUE(circle->isTrigger());
    EXPECT_EQ(circle->density(), 0.0);
    EXPECT_EQ(circle->radiusFactor(), 1.0);
    const auto render = pickup->component<platform::DisplayObjectRenderer>("Render");
    EXPECT_EQ(render->layerIndex(), GameSettings::LAYER_BONUSES);
    EXPECT_FALSE(render->displayObject()->mouseEnabled());
}

TEST_F(BonusBuilderTest, UnknownKeysMakeNothingAndNamesCountOnAcrossKindsAndFlights) {
    auto& builder = BonusBuilder::instance();
    // An unknown key uses up no number: the next pick-up is still "bonus1".
    EXPECT_EQ(builder.createBonus("bns.NoSuchImg", {}), nullptr);
    EXPECT_EQ(builder.createBonus("bns.SMoneyImg", {})->name(), "bonus1");
    EXPECT_EQ(builder.createSpeedRaceBonus(BonusBuilder::SP_RACE_SPEED_UP, {})->name(), "vbonus2");
    // prepair() leaves the counter alone, so the numbering goes on at 3. Pick-ups and markers
    // share that counter although their prefixes differ.
    builder.prepair();
    EXPECT_EQ(builder.createBonus("bns.RepairImg", {})->name(), "bonus3");
}

TEST_F(BonusBuilderTest, PickupsRegisterOnTheRadarOnlyWhileTheRocketCarriesOne) {
    auto& builder = BonusBuilder::instance();
    GameBuilder::state().isRadarOn = false;
    EXPECT_FALSE(builder.createBonus("bns.SMoneyImg", {})->hasComponent("reg"));
    // The flag is read while the pick-up is being built, so it has to be set before createBonus.
    GameBuilder::state().isRadarOn = true;
    EXPECT_TRUE(builder.createBonus("bns.SMoneyImg", {})->hasComponent("reg"));
}

TEST_F(BonusBuilderTest, MarkersCarryTheirKindPointerAndRadarOnlyBesideARadar) {
    auto& builder = BonusBuilder::instance();
    const auto plain = builder.createSpeedRaceBonus(BonusBuilder::SP_RACE_SPEED_DOWN, {300, -400});
    EXPECT_EQ(plain->componentNames(), (std::vector<std::string>{"bonus", "Spatial", "Render", "arrow"}));
    EXPECT_EQ(plain->component<SpeedRaceBonusComponent>("bonus")->type, BonusBuilder::SP_RACE_SPEED_DOWN);
    const auto body = plain->component<platform::PhysicsBodyComponent>("Spatial");
    const auto circle =
        std::dynamic_pointer_cast<platform::CircleCollisionShape>(body->collisionShapes()->front());
    // The marker's circle is smaller than a pick-up's, 0.8 against 1.0, and is shifted by an
    // offset.
    EXPECT_EQ(circle->radiusFactor(), 0.8);
    EXPECT_EQ(circle->offset(), (platform::Point{1.0, 1.0}));
    EXPECT_TRUE(circle->isTrigger());
    EXPECT_FALSE(body->canMove());
    EXPECT_EQ(plain->component<platform::DisplayObjectRenderer>("Render")->layerIndex(),
              GameSettings::LAYER_OBJECT);
    EXPECT_EQ(plain->component<BonusArrowComponent>("arrow")->layerIndex(), GameSettings::LAYER_EFFECTS);

    // The radar component goes onto the game entity before the second marker is built; the first
    // one, built without it, has no "reg" in its list.
    game->addComponent(std::make_shared<RadarComponent>(0), "radar");
    EXPECT_TRUE(builder.createSpeedRaceBonus(BonusBuilder::SP_RACE_SPEED_UP, {})->hasComponent("reg"));
}

TEST_F(BonusBuilderTest, KindsCarryAHintUntilTheirFlagIsSet) {
    auto& builder = BonusBuilder::instance();
    builder.prepair();
    for (const Worth& worth : kWorths) {
        const auto pickup = builder.createBonus(worth.key, {});
        EXPECT_TRUE(pickup->component<PickupIngHelpComponent>("help")) << worth.key;
    }
    // One flag covers the whole money kind, not a single key. Fuel has its own flag and so keeps
    // its hint.
    profile().ingHelp->data[IngameHelpManager::MONEY] = true;
    // prepair() runs again after the flag changes and before the next pick-up is built, as it
    // would between flights.
    builder.prepair();
    EXPECT_FALSE(builder.createBonus("bns.BMoneyImg", {})->hasComponent("help"));
    EXPECT_EQ(builder.createBonus("bns.SFuelImg", {})->component<PickupIngHelpComponent>("help")->type(),
              IngameHelpManager::FUEL);
}

}  // namespace
}  // namespace velmorra
