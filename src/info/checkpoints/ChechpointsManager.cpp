#include "info/checkpoints/ChechpointsManager.h"

#include "game/builders/BgBuilder.h"

namespace velmorra {

ChechpointsManager::List* ChechpointsManager::getCheckpoints(const std::string& stage) {
    if (!_checkpoints) {
        return nullptr;
    }
    const auto found = _checkpoints->find(stage);
    return found == _checkpoints->end() ? nullptr : &found->second;
}

void ChechpointsManager::clearCheckpoints() {
    if (!_checkpoints) {
        return;
    }
    for (auto& [stage, list] : *_checkpoints) {
        for (const auto& checkpoint : list) {
            checkpoint->clear();
        }
    }
}

void ChechpointsManager::deleteCheckpoints() {
    clearCheckpoints();
    _checkpoints.reset();
}

void ChechpointsManager::load() {
    const BgBuilder& world = BgBuilder::instance();
    _checkpoints.emplace();
    for (const char* stage : {SKY, SPACE, MARS}) {
        (*_checkpoints)[stage] = world.getCheckpoints(stage);
    }
}

}  // namespace velmorra
