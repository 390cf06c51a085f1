/*
 * Gives the rocket a speed buff or debuff with its sound, then reports the marker as picked and
 * queues it for removal. The two halves are independent: with an unknown type, or no buffs
 * component on the rocket, the marker is still reported and used up.
 */
#include "game/components/forObjects/SpeedRaceBonusComponent.h"

#include <memory>

#include "game/components/forObjects/WorldLinks.h"
#include "game/components/forRocket/BuffData.h"
#include "game/components/forRocket/BuffsComponent.h"
#include "game/components/gameHelpers/EntityDestroyerComponent.h"
#include "platform/core/Numbers.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "settings/GameSettings.h"

namespace velmorra {

namespace {

/// The slow-down lasts half its listed time.
constexpr double kSlowDownTimeShare = 0.5;

}  // namespace

void SpeedRaceBonusComponent::act() {
    if (auto buffs = platform::lookup<BuffsComponent>("Rocket", "buffs")) {
        if (type == SPEED_UP) {
            buffs->addBuff(std::make_shared<BuffData>(GameSettings::SP_RACE_UP_BONUS_POWER,
                                                      GameSettings::SP_RACE_UP_BONUS_TIME,
                                                      BuffData::SPEED_BUFF));
            WorldLinks::playEffect("RaceAccSnd");
        } else if (type == SPEED_DOWN) {
            // A slow-down is a buff with negated power. Its time is halved before the conversion
            // to a whole number, so a listed 300 would last 150.
            buffs->addBuff(std::make_shared<BuffData>(
                -GameSettings::SP_RACE_DOWN_BONUS_POWER,
                platform::toInt32(GameSettings::SP_RACE_DOWN_BONUS_TIME * kSlowDownTimeShare),
                BuffData::SPEED_DEBUFF));
            WorldLinks::playEffect("RaceBrkSnd");
        }
    }
    const auto owner = entity();
    if (owner) {
        // The entity's name serves twice, as the subject of the challenge report and as the key by
        // which the destroyer finds the marker.
        WorldLinks::submitToChallenge("picked", owner->name());
        EntityDestroyerComponent::queue(owner->name());
    }
}

}  // namespace velmorra
