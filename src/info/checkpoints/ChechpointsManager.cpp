#include "info/checkpoints/ChechpointsManager.h"

#include "platform/core/Run.h"

namespace velmorra {

namespace {
/// The run's source of the world's lists.
struct CheckpointSource {
    ChechpointsManager::Source source;
};
}  // namespace

void ChechpointsManager::setSource(Source source) {
    platform::Run::current().single<CheckpointSource>().source = std::move(source);
}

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
    const Source& source = platform::Run::current().single<CheckpointSource>().source;
    _checkpoints.emplace();
    for (const char* stage : {SKY, SPACE, MARS}) {
        (*_checkpoints)[stage] = source ? source(stage) : List{};
    }
}

}  // namespace velmorra
