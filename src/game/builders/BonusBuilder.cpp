/*
 * Turns a pick-up key and a point into an entity with a sensor body, a picture, a reward and, when
 * wanted, a radar mark and a help hint. The constructor copies the pick-up rows into `bonuses`,
 * `prepair` decides which rows carry a hint, and `createBonus` reads the result. The rows start
 * without hints, so `prepair` has to run before the pick-ups that should show them are made. What
 * depends on the kind rather than on the single pick-up comes from `kKinds` through `kindOf`.
 */
#include "game/builders/BonusBuilder.h"

#include "game/builders/GameBuilder.h"
#include "game/components/forBonuses/BonusFuelComponent.h"
#include "game/components/forBonuses/BonusMoneyComponent.h"
#include "game/components/forBonuses/BonusRepairComponent.h"
#include "game/components/forObjects/RegisterToRadarComponent.h"
#include "game/components/gameHelpers/hints/IngHelpComponent.h"
#include "game/components/gui/radar/RadarObject.h"
#include "game/components/misc/PhysicsManagerComponent.h"
#include "info/IngameHelpManager.h"
#include "info/RocketInfo.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "platform/core/Numbers.h"
#include "platform/core/Run.h"
#include "platform/display/BitmapData.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/CircleCollisionShape.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "settings/GameSettings.h"
#include "support/display/BitmapHolder.h"
#include "support/engine/BitmapDataLibrary.h"

namespace velmorra {

namespace {

/// What every pick-up of a kind shares.
struct Kind {
    std::int32_t type;
    /// Part stat whose derived value multiplies the base power (1 without it).
    const char* multiplier;
    std::int32_t radar;
    const char* hint;
};
// clang-format off
constexpr Kind kKinds[] = {
    // kind                  multiplier             radar                 hint
    {BonusBuilder::MONEY,    PartStats::MONEY_GATH, RadarObject::MONEY,   IngameHelpManager::MONEY},
    {BonusBuilder::FUEL,     PartStats::REFUELING,  RadarObject::FUEL,    IngameHelpManager::FUEL},
    {BonusBuilder::REPAIR,   PartStats::REPAIR,     RadarObject::REPAIR,  IngameHelpManager::REPAIR},
};
// clang-format on

/// The pick-ups; each key is also its picture.
struct Pickup {
    // Has to match a pick-up key of the segment tables, since `createBonus` returns null for a key
    // it does not know.
    const char* key;
    std::int32_t type;
    // The reward before the part stat: 120 with a stat value of 1.5 becomes 180.
    double power;
};
// clang-format off
constexpr Pickup kPickups[] = {
    // key               kind                   base power
    {"bns.SMoneyImg",    BonusBuilder::MONEY,   50},
    {"bns.MMoneyImg",    BonusBuilder::MONEY,   60},
    {"bns.BMoneyImg",    BonusBuilder::MONEY,   70},
    {"bns.VBMoneyImg",   BonusBuilder::MONEY,   80},
    {"bns.SFuelImg",     BonusBuilder::FUEL,    100},
    {"bns.MFuelImg",     BonusBuilder::FUEL,    120},
    {"bns.RepairImg",    BonusBuilder::REPAIR,  150},
};
// clang-format on

/// One circle as wide as the picture's larger side, weightless.
constexpr double kRadiusFactor = 1.0;
constexpr double kDensity = 0.0;

// A type outside the table falls back to the money row, in line with the default case of
// `makeReward`, so the reference always points into the static table.
const Kind& kindOf(std::int32_t type) {
    for (const Kind& kind : kKinds) {
        if (kind.type == type) {
            return kind;
        }
    }
    return kKinds[0];
}

std::shared_ptr<BonusComponent> makeReward(std::int32_t type, std::int32_t power) {
    switch (type) {
        case BonusBuilder::FUEL:
            return std::make_shared<BonusFuelComponent>(power);
        case BonusBuilder::REPAIR:
            return std::make_shared<BonusRepairComponent>(power);
        default:
            return std::make_shared<BonusMoneyComponent>(power);
    }
}

// True only when the key is stored with a true value. Missing hint data and a key not yet stored
// both count as not seen, so `prepair` attaches the hint.
bool hintSeen(const char* key) {
    const auto& hints = RocketInfo::info().ingHelp;
    if (!hints) {
        return false;
    }
    const auto found = hints->data.find(key);
    return found != hints->data.end() && found->second;
}

// Without a parts manager the factor is 1, which leaves the base power unchanged.
double multiplier(const Kind& kind) {
    const auto parts = PartsManager::instance();
    return parts ? parts->getStatValue(kind.multiplier, 1.0) : 1.0;
}

}  // namespace

BonusBuilder::BonusBuilder() {
    for (const Pickup& pickup : kPickups) {
        bonuses[pickup.key] = Row{pickup.key, pickup.type, pickup.power, std::nullopt, std::nullopt};
    }
}

BonusBuilder& BonusBuilder::instance() {
    return platform::Run::current().single<BonusBuilder>();
}

// Sets or removes the hint of each row, so a repeated call follows the current hint data.
// `createBonus` does not look at that data again: after a hint has been seen, new pick-ups go on
// carrying it until the next call.
void BonusBuilder::prepair() {
    for (auto& [key, row] : bonuses) {
        const char* hint = kindOf(row.type).hint;
        if (hintSeen(hint)) {
            row.ingHelp.reset();
        } else {
            row.ingHelp = hint;
        }
    }
}

BonusBuilder::EntityPtr BonusBuilder::createBonus(const std::string& key, platform::Point point) {
    const auto found = bonuses.find(key);
    if (found == bonuses.end()) {
        return nullptr;
    }
    const Row& row = found->second;
    const Kind& kind = kindOf(row.type);
    const auto picture = BitmapDataLibrary::instance().getBtimapData(row.img);
    // A size set in the row wins, then the picture's own size; `NO_PICTURE_SIZE` remains when
    // there is neither.
    platform::Point size = row.size.value_or(NO_PICTURE_SIZE);
    if (picture && !row.size) {
        size = {picture->width(), picture->height()};
    }

    auto entity = platform::Entity::create();
    // The renderer's `@Spatial.position` refers to this component by its name, so the two have to
    // change together.
    entity->addComponent(sensorBody(size, point, kRadiusFactor, {}, kDensity), "Spatial");
    auto holder = std::make_shared<BitmapHolder>(picture);
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    auto render = std::make_shared<platform::DisplayObjectRenderer>(holder);
    render->setLayerIndex(GameSettings::LAYER_BONUSES);
    render->setPositionProperty(platform::PropertyReference("@Spatial.position"));
    render->setPosition(point);
    entity->addComponent(render, "Render");
    // The stat is read here, so a later change of the parts does not alter the power already
    // handed to this reward.
    entity->addComponent(makeReward(row.type, platform::toInt32(row.power * multiplier(kind))), "bonus");
    // Checked only at creation: switching the radar on later does not make this method add the
    // mark to earlier pick-ups.
    if (GameBuilder::state().isRadarOn) {
        entity->addComponent(std::make_shared<RegisterToRadarComponent>(kind.radar), "reg");
    }
    entity->initialize(next("bonus"));
    // Unlike the components above, this one joins an entity that is already initialised.
    if (row.ingHelp) {
        entity->addComponent(IngHelpComponent::create(*row.ingHelp), "help");
    }
    return entity;
}

// Makes a body that can neither move nor turn and whose circle is a trigger rather than a solid
// shape. The circle is given a factor, not a length, so its extent depends on `size`.
std::shared_ptr<platform::PhysicsBodyComponent> BonusBuilder::sensorBody(platform::Point size,
                                                                         platform::Point point,
                                                                         double radiusFactor,
                                                                         platform::Point offsetMetres,
                                                                         double density) {
    auto circle = std::make_shared<platform::CircleCollisionShape>(radiusFactor, offsetMetres);
    circle->setDensity(density);
    circle->setTrigger(true);
    auto body = std::make_shared<platform::PhysicsBodyComponent>(
        platform::lookup<PhysicsManagerComponent>("Physic", "Manager"));
    body->setCanMove(false);
    body->setCanRotate(false);
    body->setSize(size);
    body->setPosition(point);
    body->setCollisionShapes(
        std::make_shared<platform::CollisionShapeList>(platform::CollisionShapeList{circle}));
    return body;
}

}  // namespace velmorra
