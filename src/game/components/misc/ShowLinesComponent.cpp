/*
 * Draws two lines in the world, one for the next checkpoint and one for the record height. Both
 * are made in the constructor, with an empty sprite where the asset is missing, so the methods
 * need no null tests. Being added places or hides each of them; after that a caller moves them
 * along x and asks for the next checkpoint.
 */
#include "game/components/misc/ShowLinesComponent.h"

#include "game/components/forRocket/FlightStage.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/checkpoints/ChechpointsManager.h"
#include "info/checkpoints/Checkpoint.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Sprite.h"
#include "settings/GameSettings.h"
#include "upg_ach_game/player/Stat.h"

namespace velmorra {

namespace {
std::shared_ptr<platform::DisplayObject> makeLine(const char* symbol) {
    auto line = platform::AssetLibrary::instance().create(symbol);
    return line ? line : std::make_shared<platform::Sprite>();
}

// Altitude grows upwards and world y downwards, so a height of 100 px lies 100 less than the
// offset, and height 0 on the offset itself.
double worldY(double heightPx) {
    return GameSettings::ROCKET_POSITION_OFFSET_Y - heightPx;
}
}  // namespace

ShowLinesComponent::ShowLinesComponent()
    : _checkpoint(makeLine("lib.game.CheckpointLineImg")), _record(makeLine("lib.game.RecordLineImg")) {
    container()->addChild(_checkpoint);
    container()->addChild(_record);
}

void ShowLinesComponent::onAdd() {
    DisplayContainerRenderer::onAdd();
    const double best = RocketInfo::statistic().maxHeight->getValue();
    if (best > 0) {
        // Dividing by PX_TO_FT turns the stored best into the pixels that positionRecordY takes.
        positionRecordY(best / GameSettings::PX_TO_FT);
    } else {
        hideRecord();
    }
    selectNextCheckpoint();
}

void ShowLinesComponent::positionX(double x) {
    _checkpoint->setX(x);
    _record->setX(x);
}

void ShowLinesComponent::selectNextCheckpoint() {
    const auto* pending = RocketInfo::info().checkpt->getCheckpoints(FlightStage::current());
    // A missing list and an empty one both hide the line. The front entry counts as the next
    // checkpoint, so the choice rests on the list's order.
    if (pending && !pending->empty()) {
        positionCheckpointY(pending->front()->height);
        _checkpoint->setVisible(true);
    } else {
        hideCheckpoint();
    }
}

void ShowLinesComponent::positionCheckpointY(double heightPx) {
    _checkpoint->setY(worldY(heightPx));
}

void ShowLinesComponent::positionRecordY(double heightPx) {
    _record->setY(worldY(heightPx));
}

void ShowLinesComponent::hideCheckpoint() {
    _checkpoint->setVisible(false);
}

void ShowLinesComponent::hideRecord() {
    _record->setVisible(false);
}

}  // namespace velmorra
