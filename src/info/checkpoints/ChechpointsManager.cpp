/*
 * Keeps one list of pending checkpoints per stage and finds it by name or number, the name being
 * turned into a number first. load fills the lists and deleteCheckpoints drops them, after which
 * lookups give null until the next load.
 */
#include "info/checkpoints/ChechpointsManager.h"

#include "game/builders/BgBuilder.h"

namespace velmorra {

ChechpointsManager::List* ChechpointsManager::getCheckpoints(const std::string& stage) {
    return getCheckpoints(FlightStage::idOf(stage));
}

ChechpointsManager::List* ChechpointsManager::getCheckpoints(StageId stage) {
    if (!_checkpoints || stage == StageId::None) {
        return nullptr;
    }
    // The lists follow the stages' numbers, from the sky's.
    return &(*_checkpoints)[static_cast<std::size_t>(stage) - static_cast<std::size_t>(StageId::Sky)];
}

void ChechpointsManager::clearCheckpoints() {
    if (!_checkpoints) {
        return;
    }
    for (const List& list : *_checkpoints) {
        for (const auto& checkpoint : list) {
            checkpoint->clear();
        }
    }
}

void ChechpointsManager::deleteCheckpoints() {
    // Marks go first, while the lists still lead to the checkpoints holding them.
    clearCheckpoints();
    _checkpoints.reset();
}

void ChechpointsManager::load() {
    const BgBuilder& world = BgBuilder::instance();
    // The array must exist before the loop, because getCheckpoints returns null without it.
    _checkpoints.emplace();
    for (const char* stage : {SKY, SPACE, MARS}) {
        *getCheckpoints(stage) = world.getCheckpoints(stage);
    }
}

}  // namespace velmorra
