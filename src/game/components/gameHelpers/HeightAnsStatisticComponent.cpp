/*
 * Turns the rocket's body position into an altitude once per tick and passes that one value to the
 * statistics, the display, the checkpoints and the stage switches. The body, the marker lines, the
 * display and the profile are reached through links held as members. Altitude is kept in pixels
 * for every comparison and converted to feet just for statistics and readout. Checkpoints are paid
 * before the stage is checked, so one reached on the tick of a transfer is still looked up in the
 * list of the stage being left.
 */
#include "game/components/gameHelpers/HeightAnsStatisticComponent.h"

#include <string>

#include "game/Level.h"
#include "game/builders/BgBuilder.h"
#include "game/builders/GameBuilder.h"
#include "game/components/forRocket/FlightStage.h"
#include "game/components/gameHelpers/LibraryClip.h"
#include "game/components/gui/UIComponent.h"
#include "game/components/misc/ShowLinesComponent.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/checkpoints/ChechpointsManager.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "platform/core/Numbers.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "settings/GameSettings.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

void HeightAnsStatisticComponent::onTick(double) {
    if (pause) {
        return;
    }
    const auto body = _body.get();
    // Without a body the whole tick is skipped, so flight time does not advance either.
    if (!body) {
        return;
    }
    const platform::Point position = body->position();
    if (const auto lines = _lines.get()) {
        lines->positionX(position.x);
    }

    // World y falls as the rocket climbs, hence the subtraction: with an offset of 500, y = -300
    // gives 800 px. The value is made whole before the conversion to feet, so feet move in steps
    // of PX_TO_FT.
    const std::int32_t altitudePx = platform::toInt32(GameSettings::ROCKET_POSITION_OFFSET_Y - position.y);
    const std::int32_t altitudeFt = altitudePx * GameSettings::PX_TO_FT;
    GameStatistic& stats = _profile.statistic();
    const GameStatistic::Channels& channels = stats.channels();
    stats.send(channels.height, altitudeFt);
    // Speed is fed in the sky stage only; the minus sign makes climbing positive.
    if (FlightStage::id() == StageId::Sky) {
        stats.send(channels.speed, -body->linearVelocity().y);
    }
    stats.send(channels.time, 1);
    // Realtime is a count of ticks, not seconds; readers must divide.
    stats.setRealtime(stats.realtime() + 1);

    if (const auto ui = _ui.get()) {
        ui->updateHeight(altitudeFt, altitudePx);
    } else {
        Zylo::log("ERROR: UIComponent not found in HeightAnsStatisticComponent.onTick ");
    }
    payCheckpoint(altitudePx);
    checkStageTransfer(altitudePx);
}

// Looks only at the front of the stage's pending list, so the list must be ordered by rising
// height. If one tick carries the rocket past two checkpoints, the second is paid on the next
// tick.
void HeightAnsStatisticComponent::payCheckpoint(std::int32_t altitudePx) {
    const StageId stage = FlightStage::id();
    if (stage != StageId::Sky && stage != StageId::Space) {
        return;
    }
    const auto& checkpoints = _profile.info().checkpt;
    ChechpointsManager::List* pending = checkpoints ? checkpoints->getCheckpoints(stage) : nullptr;
    if (!pending || pending->empty() || pending->front()->height > altitudePx) {
        return;
    }
    const auto checkpoint = pending->front();
    const auto parts = PartsManager::instance();
    const double moneyStat = parts ? parts->getStatValue(PartStats::MONEY, 1) : 1.0;
    // The reward is scaled by the money stat, 1 when there is no parts manager: a reward of 50 at
    // 1.5 pays 75.
    const std::int32_t amount = platform::toInt32(checkpoint->reward * moneyStat);
    _profile.statistic().sendVar(GameStatistic::MONEY_FOR_CHECKPOINTS, amount);
    if (const auto ui = _ui.get()) {
        ui->addMoney(amount);
        if (auto message = libraryClip("lib.messages.CheckpointReachedMov")) {
            ui->addMessage(message);
        }
    }
    SoundManager::instance().add("lib.sounds.HeightCheckpointSnd", SoundManager::SFX);
    checkpoint->reached(FlightStage::current());
    // Erased after its last use and before the lines move on; left at the front, it would be paid
    // again every tick.
    pending->erase(pending->begin());
    if (const auto lines = _lines.get()) {
        lines->selectNextCheckpoint();
    }
}

void HeightAnsStatisticComponent::checkStageTransfer(std::int32_t altitudePx) {
    // A switch already under way must finish first, or the same altitude would request it again
    // each tick.
    if (GameBuilder::state()._changing) {
        return;
    }
    const StageId stage = FlightStage::id();
    if (stage == StageId::Sky) {
        if (altitudePx > BgBuilder::getHeight(StageId::Sky)) {
            GameBuilder::switchStageTo(Level::SPACE);
        }
    } else if (stage == StageId::Space) {
        // Both comparisons with the sky's height are strict, so at exactly that height neither
        // stage asks for a switch.
        if (altitudePx < BgBuilder::getHeight(StageId::Sky)) {
            GameBuilder::switchStageTo(Level::SKY);
        } else if (altitudePx > BgBuilder::getHeight(StageId::Space)) {
            GameBuilder::switchStageTo(Level::MARS);
        }
    }
}

}  // namespace velmorra
