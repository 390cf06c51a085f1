/*
 * Turns an assembled rocket into a flying one by adding its control, engine, drag and hit-point
 * components and filling the part hit-point tables. It relies on `createRocket` having run first,
 * since `boostersDetached` decides whether the booster components are added. Hit points are set up
 * before the tables because the part pools are shares of the final maximum. The UI, launch pad and
 * game entities are optional, and steps that need a missing one are skipped.
 */
#include <memory>

#include "game/builders/RocketBuilder.h"
#include "game/builders/RocketListeners.h"
#include "game/components/forRocket/AirResistanceComponent.h"
#include "game/components/forRocket/BoosterComponent.h"
#include "game/components/forRocket/BoostersControllComponent.h"
#include "game/components/forRocket/BtnPressToMoveComponent.h"
#include "game/components/forRocket/BuffsComponent.h"
#include "game/components/forRocket/EngineComponent.h"
#include "game/components/forRocket/GroundDamagingComponent.h"
#include "game/components/forRocket/HPComponent.h"
#include "game/components/forRocket/RocketControllerComponent.h"
#include "game/components/gameHelpers/HeightAnsStatisticComponent.h"
#include "game/components/gui/UIComponent.h"
#include "game/components/misc/ArrowsComponent.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/challenges/ChallengesManager.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "platform/core/Numbers.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "settings/GameSettings.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/PlayerInfo.h"
#include "upg_ach_game/player/Statistic.h"

namespace velmorra {

namespace {

/// A challenge that weakens the rocket divides its hit points by this.
constexpr double kDecreasedHPDivisor = 10.0;

/// Each part's hit-point pool as a share of the rocket's maximum; separate pools that drive the damage
/// frames, not a division of the rocket's own hit points.
constexpr std::pair<const char*, double> kPartShares[] = {
    {RocketBuilder::HEAD, 0.6},      {RocketBuilder::BODY, 0.5},      {RocketBuilder::FIN_L, 0.2},
    {RocketBuilder::FIN_R, 0.2},     {RocketBuilder::ENGINE_L, 0.2},  {RocketBuilder::ENGINE_R, 0.2},
    {RocketBuilder::BOOSTER_L, 0.3}, {RocketBuilder::BOOSTER_R, 0.3},
};

void countLaunch() {
    // Without a profile or its statistics the launch goes uncounted and the start continues.
    if (const auto profile = Zylo::playerInfo(); profile && profile->statictic) {
        profile->statictic->sendVar(GameStatistic::DAY, 1);
    }
}

}  // namespace

double RocketBuilder::challengeHitPoints(double hp) {
    const auto& challenges = RocketInfo::info().challenges;
    const auto challenge = challenges ? challenges->selectedChallange() : nullptr;
    // Without a challenge, or with one that does not weaken the rocket, `hp` passes through
    // unchanged; otherwise 250 becomes 25.
    return challenge && challenge->_decreaseHP ? hp / kDecreasedHPDivisor : hp;
}

void RocketBuilder::startRocket() {
    countLaunch();
    const auto entity = rocket();
    const PartsManager& parts = *PartsManager::instance();
    State& s = state();

    entity->addComponent(std::make_shared<RocketControllerComponent>(), "Controller");
    entity->addComponent(std::make_shared<EngineComponent>(), "Engine");
    RocketListeners::ON_END_OF_MAIN_FUEL.listen();
    const auto ui = platform::lookup<UIComponent>("game", "ui");
    // Set by the assembly from the clips really in the stack, so the boosters fly exactly when
    // they are drawn.
    if (!s.boostersDetached) {
        entity->addComponent(std::make_shared<BoosterComponent>(), "Boosters");
        RocketListeners::ON_END_OF_BOOSTERS_FUEL.listen();
        entity->addComponent(std::make_shared<BoostersControllComponent>(), "BoostController");
        if (ui) {
            ui->showBoosterPanel();
        }
    }
    entity->addComponent(std::make_shared<BuffsComponent>(), "buffs");
    ArrowsComponent::show();
    if (ui) {
        ui->showFuelPanel();
    }
    entity->addComponent(std::make_shared<AirResistanceComponent>(
                             parts.getStatValue(PartStats::AIR_RESIST, GameSettings::MIN_AIR_RESIST)),
                         "Resist");
    auto hp = std::make_shared<HPComponent>();
    entity->addComponent(hp, "HP");
    // The challenge's reduction goes in here, before the maximum is read below, so the part pools
    // shrink along with the rocket's own hit points.
    hp->init(challengeHitPoints(parts.getStat(PartStats::HP)),
             platform::toInt32(parts.getStat(PartStats::ARMOR)), parts.getStat(PartStats::AUTO_REP));
    if (parts.getStat(PartStats::BTN_BOOST) > 0.0) {
        entity->addComponent(std::make_shared<BtnPressToMoveComponent>(), "btnBoost");
    }

    const double maxHP = hp->maxHP();
    s.partsMaxHP.clear();
    for (const auto& [part, share] : kPartShares) {
        // With a maximum of 200 the head gets 120, the body 100, each fin and engine 40 and each
        // booster 60, which is 500 in all. Booster entries are made even when no boosters are
        // installed, so an entry does not prove that the part exists.
        s.partsMaxHP[part] = maxHP * share;
    }
    // Every part starts at full hit points.
    s.partsHP = s.partsMaxHP;
    // The pad gets its damage component only now, so it is not at work while the rocket waits for
    // the countdown.
    if (auto pad = platform::EntityRegistry::instance().find("Lancher")) {
        pad->addComponent(std::make_shared<GroundDamagingComponent>(), "dam");
    }
    if (auto game = platform::EntityRegistry::instance().find("game")) {
        game->addComponent(std::make_shared<HeightAnsStatisticComponent>(), "statistic");
    }
    // Set last, when the components and both tables are in place, so code that sees this flag can
    // rely on them.
    s.started = true;
}

}  // namespace velmorra
